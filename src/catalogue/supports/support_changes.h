#pragma once

#include <QString>
#include <functional>

namespace kelpo {

/// Gives the support its new name everywhere: its documents, its series and its loan rules, all or none.
/// `step` tells of each of the five steps.
void renameSupport(const QString& from, const QString& to, const std::function<void(int)>& step = {});
/// Moves every document of a support to another that exists; the former keeps its series and its loan rules.
void moveDocumentsToSupport(const QString& from, const QString& to);
bool isSupport(const QString& name);

}  // namespace kelpo
