#include "circulation/controls/messages.h"

#include "circulation/rules/reservations.h"
#include "library/overdue.h"
#include "library/settings.h"
#include "platform/base/text.h"

namespace kelpo {

std::optional<Reminder> PrepararReclamacio(const QString& card, bool byMail) {
    const db::Records loans = loansDueAReminder(card);
    if (loans.empty()) return {};
    const db::Record reader = readerWithCategory(card);
    const MergeValues values = readerValues(reader);
    Notice notice(notices::overdueReminder, reader, withDocuments(values, loans, DocumentLayout::ReminderLetter),
                  withDocuments(values, loans, DocumentLayout::ReminderMail));
    if (!(byMail ? notice.mail : notice.letter)) return {};
    return Reminder{loans, reader["e_correu"].text(), std::move(notice)};
}

void mailReservationNotice(MailRun& run, const QString& card) {
    const db::Records reservations = reservationsToNotify(card);
    if (reservations.empty()) return;
    const db::Record reader = readerWithCategory(card);
    const QDate deadline = DataLimitReserva();
    MergeValues values = withDocuments(readerValues(reader), reservations, DocumentLayout::Reservation);
    values[Tag::avisrsv] = dateText(deadline);
    const RichText message = mergeTemplate(inApplicationFolder(reader["e_doc_avis_de_reserva"].text()), values);
    run.sendOrThrow(reader["e_correu"].text(), plainText(*message));
    markNotified(reservations, deadline);
}

}  // namespace kelpo
