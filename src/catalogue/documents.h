#pragma once

#include "platform/database/data_set.h"

namespace kelpo {

/// A document of which only this much is known yet. The number is stored as given, padded or not.
void addDocumentForReview(const QString& number, const QString& title, const QString& support,
                          const QString& availability);

struct SupportLayout {
    QString module;  ///< The name of its page on the card; empty for a support that is not defined.
    QStringList series;
};
SupportLayout layoutOfSupport(const QString& support);

/// Fills a new card as the current user prefers. The series waits for the support.
void applyNewCardDefaults(db::DataSet& card);
/// What two copies of a work have in common: neither number, support, dates nor photographs.
void pasteCard(const db::Record& copied, db::DataSet& card);

/// Throws when the text is longer than the column, rather than have its end cut off.
void requireRoom(const db::DataSet& card, const QString& column, const QString& text);
void setWhole(db::DataSet& card, const QString& column, const QString& text);

/// The class, a blank and the author's first three letters: "821 PÉR". The blank stays without an author.
QString defaultSignature(const db::Record& card);

struct SignatureCorrection {
    QString signature;
    QString question;  ///< Empty when it is made without asking.
};
std::optional<SignatureCorrection> signatureCorrection(const db::Record& card);

/// The terms of a descriptors text, parted by ";" and the blank after it, if there is one.
QStringList descriptorTerms(const QString& descriptors);

/// The descriptors with one more detail, after its principal term unless the text already has that.
QString withDescriptor(const QString& descriptors, const QString& principal, const QString& detail);

/// Takes its loans, its place on the list for the shelves and the periodical that refers to it to the new number.
void followRenumbering(const QString& from, const QString& to);

/// An open loan or a waiting reservation keeps a document in circulation: it may be neither withdrawn nor deleted.
bool isLentOrReserved(const QString& number);
/// Throws while the document is lent or reserved.
void requireDeletable(const QString& number);
/// Takes away every row that names the document, before its own record goes: its loan history, and its place on the
/// list for the shelves, where nobody could see it or tick it off any more. Throws while it is lent or reserved.
void forgetDocument(const QString& number);
/// Deletes the document's record and every row that names it, in one transaction. Throws while it is lent or reserved.
void deleteDocument(const QString& number);

}  // namespace kelpo
