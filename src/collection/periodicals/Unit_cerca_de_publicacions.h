#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// What the periodical search hands back to the window that opened it.
struct PeriodicalSearch {
    /// The periodical with that ISSN was chosen; false when the opener found none, and the search stays.
    std::function<bool(const QString& isbn)> chosen;
    Handler cancelled;
    /// The check-in looks the ISSN up itself, once the search has closed.
    bool closesFirst = false;
};

/// Lists the periodicals by title or by ISSN, to choose one.
class Tform_cerca_de_publicacions : public Form {
public:
    explicit Tform_cerca_de_publicacions(PeriodicalSearch search);

private:
    void choose();

    PeriodicalSearch search_;
    db::Query Query1{"SELECT isbn, titol", "FROM 'Publicacions_periodiques.db'", "ORDER BY titol"};
    Edit* Edit1 = make<Edit>("Edit1");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Button* BtnVist = make<Button>("BtnVist", "Cercar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_cerca_de_publicacions> form_cerca_de_publicacions;

}  // namespace kelpo
