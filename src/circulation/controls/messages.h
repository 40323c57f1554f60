#pragma once

#include "reports/letters/mail.h"
#include "reports/letters/notices.h"

/// What the two controls write to one reader.
namespace kelpo {

/// One reader's reminder, made of what is pending now rather than when the list was read.
struct Reminder {
    db::Records loans;
    QString address;
    Notice notice;
};

/// Merges both texts, whose copy the caller keeps once it goes out. Nothing when there is no longer anything to claim,
/// or when the text that was to go out cannot be read.
std::optional<Reminder> PrepararReclamacio(const QString& card, bool byMail);

/// Marks exactly the reservations, and stores exactly the deadline, that the message names. Throws when it has not
/// left.
void mailReservationNotice(MailRun& run, const QString& card);

}  // namespace kelpo
