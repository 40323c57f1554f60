#pragma once

#include "platform/database/database.h"

/// The library's contacts, their relations and the types of their telephones.
namespace kelpo {

/// Stands for the name of a contact that is being written, in the relations made meanwhile.
inline const QString newContact = "fitxa nova";

/// A relation is two rows, one in each contact's list; either that is missing is added.
void relate(const QString& contact, const QString& category, const QString& other, const QString& otherCategory);
/// Removes whichever of the two rows there are.
void unrelate(const QString& contact, const QString& other);
/// After a contact is saved: its former name becomes the saved one in both directions, with its description.
void followContact(const QString& former, const QString& name, const QString& category);
/// Every relation to or from the contact.
void forgetRelations(const QString& contact);

/// A choice of contacts by their search letters, as a condition and its values.
struct ContactFilter {
    QString where;
    db::Params params;
};
/// "Tots", "A" to "N", "Ñ", "O" to "Z": each letter's tab finds its capital anywhere in the search letters.
const QStringList& letterTabs();
ContactFilter contactsUnderTab(int tab);
/// A vowel finds the search letters that begin with it, in either case and accented; another letter those that hold
/// it anywhere, in either case. Gives the tab of the letter, or -1 for a key that is no letter.
int tabOfKey(QChar key);
ContactFilter contactsUnderKey(QChar key);

/// A type of telephone, a name of Tipustelefons.db.
bool isTelephoneType(const QString& type);
void addTelephoneType(const QString& type);
/// The list loses it; the contacts keep it.
void removeTelephoneType(const QString& type);
/// Every use of a type in any of a contact's five telephones takes the new name, and the list keeps one row of it,
/// also when it was there already. `step` is told of each of the seven steps.
void renameTelephoneType(const QString& from, const QString& to, const std::function<void()>& step = {});

}  // namespace kelpo
