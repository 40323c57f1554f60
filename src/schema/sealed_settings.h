#pragma once

#include <QStringList>
#include <optional>

#include "platform/database/rewritten_column.h"

namespace kelpo {

class Alias;

/// The alias line of the key that seals the passwords of the settings row. Every desk of a library has the same one.
inline const QString sealingKeyLine = "sealing_key";

/// Gives the alias file a fresh sealing key when it has none. Throws when the file cannot be written, and then leaves
/// the alias without one, since a password sealed under a key that is not kept could never be read again.
void giveSealingKey(Alias& alias, const QString& file);

/// The settings that hold a password. The row keeps them sealed under the alias file's key, so that whoever can read
/// the database, on a server too, cannot read them.
inline const QStringList passwordSettings{"e_correu_password"};
/// The column of a reader's keyword, which Lectors.db keeps sealed like a password setting, and not as a hash, since
/// the keyword letter prints it.
inline const QString keywordColumn = "paraula_clau";

/// What the row keeps for a password typed for that setting; blank for none. Throws without a valid key.
QString sealSetting(const QString& column, const QString& password, const QString& key);
/// The password that a stored value holds, a clear one from before too; none when the key cannot open it.
std::optional<QString> openSetting(const QString& column, const QString& stored, const QString& key);
/// What Lectors.db keeps for a reader's keyword: sealed under the key, or as it is where there is no key or an old
/// build left the column too narrow for a sealed text.
QString storedKeyword(const QString& keyword, const QString& key);
/// Seals each password setting that the row still keeps in the clear, and each reader's keyword, once: a desk that
/// sealed one meanwhile wins. It reads every reader, so it runs only where clear secrets may have come in: when an
/// alias file takes its key, after a new library's first rows or a restored copy, and at the end of the upgrade.
void sealClearSettings(const QString& key);
/// For a copy onto a server: the password settings, wide enough for a sealed text, and sealed on the way under the
/// key, which the alias file must keep already, so that no clear password is ever written there. A sealed one goes
/// as it is.
db::RewrittenColumns sealedOnTheWay(const QString& key);

}  // namespace kelpo
