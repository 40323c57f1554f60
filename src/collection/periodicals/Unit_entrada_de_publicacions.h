#pragma once

#include "collection/periodicals/periodicals.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// Checks in each new issue of a periodical as it arrives: it is catalogued as the next card of its series.
class Tform_entrada_de_publicacions : public Form {
public:
    Tform_entrada_de_publicacions();

private:
    void lookUp(const QString& isbn);
    void checkIn();
    void clear();

    std::optional<Periodical> shown_;
    Edit* Edit1 = make<Edit>("Edit1");
    Label* DBText1 = make<Label>("DBText1");
    Label* DBText2 = make<Label>("DBText2");
    Label* DBText3 = make<Label>("DBText3");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_entrada_de_publicacions> form_entrada_de_publicacions;

}  // namespace kelpo
