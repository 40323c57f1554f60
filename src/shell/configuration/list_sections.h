#pragma once

#include "shell/configuration/parts.h"

namespace kelpo {

/// The sections that edit a short list of their own: holidays, supports, pictograms and services.
class ListSections {
public:
    explicit ListSections(Form& form);

    Item yearlyHolidays();
    Item singleHolidays();
    Item supports(const Handler& loanRulesChanged);
    Item pictograms();
    Item services();

private:
    Item holidays(const QString& heading, db::Query& dates, const ListButtons& buttons, const QString& picker,
                  const QString& grid);
    void saveSupport();
    void removeSupport();
    void choosePictogram();
    void savePictogram();
    void saveService();

    Form& form_;
    db::Query Query4{"SELECT data FROM 'Festius.db' ORDER BY data"};
    db::Query Query18{"SELECT data FROM 'Festius_anuals.db' ORDER BY data"};
    db::Query Query12{"SELECT * FROM 'SuportSerie.db'"};
    db::Query Query19{"SELECT * FROM 'Pictogrames.db'"};
    db::Query Query14{"SELECT * FROM 'Serveis.db'"};
};

}  // namespace kelpo
