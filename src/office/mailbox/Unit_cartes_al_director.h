#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Writes one letter to the library's director, from the staff's menu or from the public's.
class Tform_cartes_al_director : public Form {
public:
    Tform_cartes_al_director();

private:
    void opened() override;
    void send();
    void finish(const QString& thanks);
    /// Gives false when the letter could not be stored, after saying so.
    bool store(bool waitsForAnswer);

    ToolButton* BtnEnviar = make<ToolButton>("BtnEnviar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Memo2 = make<Label>("Memo2");
    Edit* Edit1 = make<Edit>("Edit1");
    Memo* Memo1 = make<Memo>("Memo1");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1", "Espero resposta:");
    Edit* Edit2 = make<Edit>("Edit2");
    Edit* Edit3 = make<Edit>("Edit3");
};

inline QPointer<Tform_cartes_al_director> form_cartes_al_director;

}  // namespace kelpo
