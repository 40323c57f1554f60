#pragma once

#include <QString>

/// What goes with a row of Seguretat.db.
namespace kelpo {

/// By another user, or by the master.
bool isUserCodeTaken(const QString& code);
void addDefaultPreferences(const QString& code);
void removePreferences(const QString& code);
/// Carries a user's preferences and agenda over to a new code.
void followUserCode(const QString& from, const QString& to);

}  // namespace kelpo
