#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// What a document must be to be proposed for weeding; a criterion left empty is not asked.
struct WeedingCriteria {
    std::optional<QString> support, series, availability;
    std::optional<QString> editedBefore;  ///< A year, compared as the text of `anys`.
    std::optional<QString> signature;     ///< The start of the shelf mark.
    std::optional<QDate> withdrawnBefore;
    std::optional<int> fewerUsesThan;  ///< Rows of the loan history.
    std::optional<QDate> usesSince;    ///< Only the rows closed after that day count.
    bool includesUnweedable = false;   ///< Also the documents marked never to be weeded.

    /// One line for each criterion, as the proposal prints them.
    QStringList lines() const;
};

/// Fills the proposal afresh with the documents that meet the criteria, in one transaction, and gives their number.
int proposeForWeeding(const WeedingCriteria& criteria);
/// The proposed documents: nregistre, titol and signatura.
db::Records weedingProposal();

/// Withdraws a document: "Baixa" from today, its record and history kept. Gives the reason when it may not.
std::optional<QString> withdrawDocument(const QString& number);
/// Deletes a document for good, as the register does, with every row that names it. Gives the reason when it may not.
std::optional<QString> removeDocument(const QString& number);

}  // namespace kelpo
