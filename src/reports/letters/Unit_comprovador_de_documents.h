#pragma once

#include "platform/forms/kit.h"
#include "platform/rich_text/rtf.h"

namespace kelpo {

/// Shows what a template gives with sample values, as a letter or as an e-mail to the library itself.
class Tform_comprovador_de_documents : public Form {
public:
    Tform_comprovador_de_documents();

private:
    void chooseTemplate();
    void checkFormat();
    RichText CombinarMostra() const;
    void sendTestMail();

    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    RadioGroup* RadioGroup2 = make<RadioGroup>("RadioGroup2");
    Edit* Edit1 = make<Edit>("Edit1");
    Button* BtnObrir = make<Button>("BtnObrir");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnEnviar = make<ToolButton>("BtnEnviar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label10 = make<Label>("Label10", "Desconnectat.");
};

inline QPointer<Tform_comprovador_de_documents> form_comprovador_de_documents;

}  // namespace kelpo
