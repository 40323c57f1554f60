#pragma once

#include "platform/forms/controls/grid.h"

/// The columns that the result list can show. The chooser lists each as an item, which is mostly its title.
namespace kelpo {

QStringList allColumnItems();
QStringList defaultColumnItems();
QStringList itemsOf(const std::vector<GridColumn>& columns);
std::vector<GridColumn> columnsFor(const QStringList& items);
/// Those of a new window: the default ones, with more room for the title and the author.
std::vector<GridColumn> firstColumns();

/// What follows "Ordenats per:".
QString sortText(const GridColumn& column);

}  // namespace kelpo
