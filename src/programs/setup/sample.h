#pragma once

#include <QString>

namespace kelpo {

/// Small is 2,000 documents, 500 readers and 10,000 loan rows over two years; large is a hundred times that, over ten.
enum class SampleSize { Small, Large };

/// The sample's member of staff, who holds every right.
inline const QString sampleUser = "DEMO", samplePassword = "demo";

/// Fills a new library with an invented one, dated from today. The same day gives the same rows.
void addSample(SampleSize size);

}  // namespace kelpo
