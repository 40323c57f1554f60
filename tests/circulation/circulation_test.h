#pragma once

#include "support/program_test.h"

namespace kelpo::test {

inline QDateTime moment(const QString& text) {
    return {date(text.section(' ', 0, 0)), parseTime(text.section(' ', 1))};
}

/// Three readers and two books. Sundays are closed; a book goes out for 21 days and is renewed twice for as many.
class CirculationTest : public ProgramTest {
protected:
    int lendLate(const QString& document, const QString& reader, int days) {
        return library.lend(document, reader,
                            {{"datapreste", today().addDays(-40)}, {"dataretorn", today().addDays(-days)}});
    }
    QDate sanctionOf(const QString& reader) const { return library.reader(reader)["datasancio"].date(); }
    void changeReader(const QString& reader, const db::Params& columns) {
        library.update("Lectors.db", columns, "dni=" + db::quoted(reader));
    }
    bool isOpen(int loan) const { return library.loan(loan)["retornat"].text() == "No"; }
    int rows(const QString& condition = "true") const { return library.count("Prestecs.db", condition); }
    void expectReservationNotice(const QString& button = "BtnCancellar") {
        expectWindow("form_avis_de_reserva", [button](Window notice) { notice.click(button); });
    }

    const QString marta = library.addReader("Vila Soler", "Marta");
    const QString pere = library.addReader("Roca Pons", "Pere");
    const QString laia = library.addReader("Font Mas", "Laia");
    const QString novel = library.addDocument("La plaça del Diamant", {{"signatura", "N Rod"}});
    const QString poems = library.addDocument("Cementiri de Sinera");
    const QDate noSanction = sanctionOf(marta);
};

}  // namespace kelpo::test
