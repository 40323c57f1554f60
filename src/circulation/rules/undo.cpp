#include "circulation/rules/undo.h"

namespace kelpo {
namespace {

/// The columns that differ, with the values that they have in `wanted`.
db::Params differences(const db::Record& row, const db::Record& wanted) {
    db::Params columns;
    for (const db::ColumnDef& column : wanted.columns())
        if (row[column.name] != wanted[column.name]) columns.emplace_back(column.name, wanted[column.name]);
    return columns;
}

bool isOvertaken(const LoanAction& action) {
    if (action.after["retornat"].text() == "No") return false;
    const std::optional<Loan> running = runningLoanOf(action.after["nregistre"].text());
    // A cancelled reservation may go back behind the loan that it was waiting for.
    return running && (!action.after["datapreste"].isBlank() || running->id > action.row());
}

}  // namespace

LoanAction addLoanRow(const db::Params& columns) {
    return {.after = storedLoanRow(db::insert("Prestecs.db", columns))};
}

LoanAction changeLoanRow(LoanId id, const db::Params& columns) {
    const db::Record before = storedLoanRow(id);
    QStringList assignments;
    for (const auto& [column, value] : columns) assignments << column + "=:" + column;
    db::Params params = columns;
    params.emplace_back("id", id);
    db::execute("UPDATE 'Prestecs.db' SET " + assignments.join(", ") + " WHERE autoindex=:id", params);
    return {before, storedLoanRow(id)};
}

void undoLoanAction(const LoanAction& action) {
    db::transaction([&] {
        const db::Record row = storedLoanRow(action.row());
        if (!differences(row, action.after).empty() || isOvertaken(action))
            throw Refusal("Aquesta acció ja no es pot desfer.");

        if (action.before) {
            changeLoanRow(action.row(), differences(row, action.before));
        } else {
            deleteLoanRow(action.row());
        }
        if (action.sanction)
            db::execute(
                "UPDATE 'Lectors.db' SET datasancio=:former WHERE dni=:card AND datasancio=:written",
                {{"former", action.sanction->before}, {"card", action.card()}, {"written", action.sanction->after}});
    });
}

}  // namespace kelpo
