#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Brings the daily counters up to date, and shows today's beside those of the earlier days.
class Tform_estadistiques_dades_generals : public Form {
public:
    Tform_estadistiques_dades_generals();

private:
    Item page(const QString& grid, const QString& group, const Items& besides = {});
    void fill();
    void showCounters();

    /// Busy from the opening, before the fill begins: the window shows first, and the fill starts a moment later.
    bool filling_ = true;
    db::Query today_{"SELECT * FROM 'Estadistiques.db' WHERE data=:data"};
    db::Query earlierDays_{"SELECT * FROM 'Estadistiques.db' WHERE data<:data ORDER BY data"};
    db::Query services_{"SELECT data, nomservei, COUNT(data) AS n FROM 'Historial_serveis.db'",
                        "GROUP BY nomservei, data", "ORDER BY data, nomservei"};
    Timer Timer1{this, 2, [this] { fill(); }};
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label3 = make<Label>("Label3", "00/00/0000");
    Label* Label34 = make<Label>("Label34");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    PageControl* PageControl1 = make<PageControl>("PageControl1");
};

inline QPointer<Tform_estadistiques_dades_generals> form_estadistiques_dades_generals;

}  // namespace kelpo
