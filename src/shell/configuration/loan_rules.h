#pragma once

#include <QString>

/// Every category has one loan rule for each support. These keep that true, and the readers and documents with a
/// category and a support that exist. Each runs in the transaction that writes its row, before that write.
namespace kelpo {

/// Throws for an empty name, or one that another category has.
void beforeAddingCategory(const QString& name);
void beforeRenamingCategory(const QString& former, const QString& name);
/// Throws while some reader has it.
void checkCategoryUnused(const QString& name);
void beforeRemovingCategory(const QString& name);

/// True when the support is new, and so got loan rules that lend nothing yet. Throws when the support already has
/// that series: a pair is stored once.
bool beforeAddingSeries(const QString& support, const QString& series);
/// Throws while some document has that pair or, for a support's last series, that support.
void checkSeriesUnused(const QString& support, const QString& series);
void beforeRemovingSeries(const QString& support, const QString& series);

}  // namespace kelpo
