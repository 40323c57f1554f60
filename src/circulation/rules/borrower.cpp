#include "circulation/rules/borrower.h"

#include "library/records.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"
#include "schema/schema.h"

namespace kelpo {

QString Borrower::statusText() const {
    switch (status) {
        case ReaderStatus::Clear: break;
        case ReaderStatus::Expired: return "Carnet caducat";
        case ReaderStatus::Disabled: return "Deshabilitat";
        case ReaderStatus::Overdue: return "Pendent de retorns";
        case ReaderStatus::Sanctioned: return "Sancionat fins el " + dateText(sanctionEnd);
        case ReaderStatus::AtLimit: return "Límit de préstecs";
    }
    return {};
}

QString Borrower::warning() const {
    switch (status) {
        case ReaderStatus::Clear: break;
        case ReaderStatus::Expired: return "Aquest lector té el carnet caducat.";
        case ReaderStatus::Disabled: return "Aquest lector està deshabilitat.";
        case ReaderStatus::Overdue: return "Aquest lector té documents pendents de retornar.";
        case ReaderStatus::Sanctioned: return "Aquest lector està sancionat fins el " + dateText(sanctionEnd) + '.';
        case ReaderStatus::AtLimit: return "Aquest lector ha arribat al límit de préstecs.";
    }
    return {};
}

ReaderStatus statusOf(const Borrower& reader, QDate day) {
    if (!reader.expiry.isValid() || reader.expiry < day) return ReaderStatus::Expired;
    if (reader.disabled) return ReaderStatus::Disabled;
    if (reader.overdueLoans > 0) return ReaderStatus::Overdue;
    if (reader.sanctionEnd.isValid() && reader.sanctionEnd > day) return ReaderStatus::Sanctioned;
    return reader.runningLoans >= reader.mostDocuments ? ReaderStatus::AtLimit : ReaderStatus::Clear;
}

std::optional<Borrower> findBorrower(const QString& card) {
    // The reader's running loans are counted in the same statement: the desk reads a reader at every scan.
    const QString running = "SELECT COUNT(*) FROM 'Prestecs.db' WHERE dni=:card AND " + runningLoan();
    const db::Record row =
        db::first(QString("SELECT cognoms, nom, L.categoria, maximvolums, datarenova, datasancio, deshabilit, avisos, "
                          "(%1) AS running, (%1 AND dataretorn<:today) AS overdue "
                          "FROM 'Lectors.db' L LEFT JOIN 'Categories.db' C ON C.categoria=L.categoria WHERE dni=:card")
                      .arg(running),
                  {{"card", card}, {"today", today()}});
    if (!row || card == anonymousReader) return {};

    Borrower reader{.card = card,
                    .name = row["cognoms"].text() + ", " + row["nom"].text(),
                    .category = row["categoria"].text(),
                    .mostDocuments = row["maximvolums"].integer(),
                    .expiry = row["datarenova"].date(),
                    .sanctionEnd = row["datasancio"].date(),
                    .disabled = row["deshabilit"].flag(),
                    .hasNotices = !row["avisos"].isBlank(),
                    .runningLoans = row["running"].integer(),
                    .overdueLoans = row["overdue"].integer()};
    reader.status = statusOf(reader, today());
    return reader;
}

QStringList loanLimitsOf(const QString& category) {
    QStringList lines;
    for (const db::Record& rule : db::all("SELECT suport, n_prestecs FROM 'Prestabilitat.db' WHERE categoria=:category",
                                          {{"category", category}}))
        lines << rule["n_prestecs"].text() + "   " + rule["suport"].text();
    return lines;
}

}  // namespace kelpo
