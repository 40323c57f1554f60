#pragma once

#include "platform/database/database.h"

namespace kelpo {

/// How the offer and the demand of the descriptors are computed.
enum class AcquisitionsKind { MainTerms, DetailsOfOne, AllDetailed };

struct AcquisitionsRequest {
    AcquisitionsKind kind = AcquisitionsKind::MainTerms;
    QString mainTerm;  ///< Of the details' kind.
    bool keepsWithoutDocuments = false;
    bool keepsWithoutLoans = false;
};

/// Says how far it has gone: over the main terms, and over the details of the main term at hand.
struct AcquisitionsProgress {
    std::function<void(int done, int of)> mainTerms = [](int, int) {};
    std::function<void(int done, int of)> details = [](int, int) {};
};

/// Fills the table of acquisitions afresh, in one transaction: for each term, the documents whose descriptors contain
/// it (for a detail, it and its main term) and the loan rows of those documents. Gives the number of rows stored.
int computeAcquisitions(const AcquisitionsRequest& request, const AcquisitionsProgress& progress = {});

}  // namespace kelpo
