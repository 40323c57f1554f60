#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The periodicals that the library receives, with their supplier, their periodicity and the card of the issue
/// received last.
class Tform_publicacions_periodiques : public Form {
public:
    Tform_publicacions_periodiques();

    /// The periodicals whose issue is late, to claim one.
    void showLateIssues();

private:
    void add();
    void save();
    /// Shows that periodical; false when there is none.
    bool showPeriodical(const QString& isbn);

    db::Table Table1{"Publicacions_periodiques.db"};
    NavigationButtons navigation{*this, Table1};
    ToolButton* BtnMes = make<ToolButton>("BtnMes");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnFitxa_groga = make<ToolButton>("BtnFitxa_groga");
    ToolButton* BtnLlistat = make<ToolButton>("BtnLlistat");
    ToolButton* BtnPeriodicitat = make<ToolButton>("BtnPeriodicitat");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* DBEdit2 = make<Edit>("DBEdit2");
};

inline QPointer<Tform_publicacions_periodiques> form_publicacions_periodiques;

}  // namespace kelpo
