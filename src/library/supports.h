#pragma once

#include <QStringList>

namespace kelpo {

/// The supports that the configuration defines, each once, in dictionary order: a support has a row for each series.
QStringList definedSupports();
/// The series of all supports, each once, in dictionary order.
QStringList definedSeries();

}  // namespace kelpo
