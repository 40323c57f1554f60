#include "circulation/rules/reservations.h"

#include "library/calendar.h"
#include "library/reservations_due.h"
#include "library/settings.h"
#include "platform/system/clock.h"

namespace kelpo {

QDate DataLimitReserva() {
    return SeguentDiaObert(today().addDays(settings::diesreserv()));
}

db::Records reservationsToNotify(const QString& card) {
    return db::all(
        "SELECT A.autoindex, A.nregistre, A.datareserv, D.titol, D.suport FROM 'Prestecs.db' A, 'Documents.db' D "
        "WHERE A.dni=:dni AND D.nregistre=A.nregistre AND " +
            awaitsNotice + " ORDER BY A.nregistre",
        {{"dni", card}});
}

int reservationsBehind(const db::Record& reservation) {
    const LoanId own = reservation["autoindex"].integer();
    return int(std::ranges::count_if(queueOf(reservation["nregistre"].text()),
                                     [own](const Loan& row) { return row.id > own; }));
}

RegistreDesfer markNotified(const db::Records& reservations, QDate deadline) {
    return db::transaction([&] {
        RegistreDesfer notice;
        for (const db::Record& listed : reservations) {
            const LoanId id = listed["autoindex"].integer();
            if (db::exists("SELECT A.dni FROM 'Prestecs.db' A WHERE A.autoindex=:id AND " + awaitsNotice, {{"id", id}}))
                notice.entrades.push_back(changeLoanRow(id, {{"dataavisre", deadline}}));
        }
        return notice;
    });
}

RegistreDesfer endReservation(LoanId id) {
    return db::transaction([&]() -> RegistreDesfer {
        const std::optional<Loan> row = findOpenRow(id);
        if (!row || !row->isReservation()) return {};
        if (queueOf(row->number).size() == 1) db::insert("Reservesanulades.db", {{"nregistre", row->number}});
        return {{changeLoanRow(id, {{"retornat", "Si"}, {"d_retornat", today()}})}, true};
    });
}

void undo(const RegistreDesfer& action) {
    db::transaction([&] {
        for (const LoanAction& entry : action.entrades) {
            undoLoanAction(entry);
            if (action.retorn) markShelved({entry.after["nregistre"].text()});
        }
    });
}

void markShelved(const QStringList& numbers) {
    db::transaction([&] {
        for (const QString& number : numbers)
            db::execute("DELETE FROM 'Reservesanulades.db' WHERE nregistre=:number", {{"number", number}});
    });
}

}  // namespace kelpo
