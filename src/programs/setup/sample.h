#pragma once

#include <QString>

namespace kelpo {

/// Small is 2,000 documents, 500 readers and 10,000 loan rows over two years; large is a hundred times that, over ten.
/// Both have the daily figures of their past, four periodicals (one late), an agenda whose weekly meeting rings today,
/// an address book, letters to the director (one waiting for its answer), and readers due a birthday greeting, a new
/// category and a notice of their card's expiry.
enum class SampleSize { Small, Large };

/// The sample's member of staff, who holds every right.
inline const QString sampleUser = "DEMO", samplePassword = "demo";

/// Fills a new library with an invented one, dated from today. The same day gives the same rows, but for the time of
/// the alarm of a sample made before eight.
void addSample(SampleSize size);

}  // namespace kelpo
