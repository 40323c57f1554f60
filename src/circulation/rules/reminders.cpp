#include "circulation/rules/reminders.h"

#include "platform/system/clock.h"

namespace kelpo {
namespace {

bool sameReminders(const db::Record& one, const db::Record& other) {
    return one["n_avis"] == other["n_avis"] && one["data_darrer_avis"] == other["data_darrer_avis"] &&
           one["dataretorn"] == other["dataretorn"];
}

db::Params remindersOf(const db::Record& loan) {
    return {{"n_avis", loan["n_avis"]}, {"data_darrer_avis", loan["data_darrer_avis"]}};
}

}  // namespace

std::vector<LoanAction> RegistrarReclamacio(const db::Records& loans) {
    return db::transaction([&] {
        std::vector<LoanAction> reminders;
        for (const db::Record& listed : loans) {
            const LoanId id = listed["autoindex"].integer();
            const db::Record stored = storedLoanRow(id);
            if (stored["retornat"].text() != "No" || !sameReminders(stored, listed)) continue;
            db::Params logged = remindersOf(stored);
            logged.emplace_back("autoindex", id);
            db::insert("No_devolucions_auxiliar.db", logged);
            reminders.push_back(
                changeLoanRow(id, {{"n_avis", stored["n_avis"].integer() + 1}, {"data_darrer_avis", today()}}));
        }
        return reminders;
    });
}

void undoReminders(const std::vector<LoanAction>& reminders) {
    db::transaction([&] {
        for (const LoanAction& reminder : reminders)
            if (sameReminders(storedLoanRow(reminder.row()), reminder.after))
                changeLoanRow(reminder.row(), remindersOf(reminder.before));
        emptyReminderLog();
    });
}

void emptyReminderLog() {
    db::execute("DELETE FROM 'No_devolucions_auxiliar.db'");
}

void undoCopiedReminder(const db::Record& copy) {
    db::transaction([&] {
        if (!db::exists("SELECT autoindex FROM 'Duplicats.db' WHERE autoindex=:copy", {{"copy", copy["autoindex"]}}))
            return;
        db::execute(
            "UPDATE 'Prestecs.db' SET data_darrer_avis=datapreste, n_avis=CAST(CAST(n_avis AS INTEGER)-1 AS CHAR(1)) "
            "WHERE dni=:dni AND data_darrer_avis=:data AND n_avis>'0'",
            {{"dni", copy["dni"]}, {"data", copy["data"]}});
        deleteCopy(copy);
    });
}

void deleteCopy(const db::Record& copy) {
    db::execute("DELETE FROM 'Duplicats.db' WHERE autoindex=:copy", {{"copy", copy["autoindex"]}});
}

}  // namespace kelpo
