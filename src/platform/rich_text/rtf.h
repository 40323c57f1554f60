#pragma once

#include <QTextDocument>
#include <memory>

namespace kelpo {

using RichText = std::unique_ptr<QTextDocument>;

/// Reads fonts, sizes, colours, styles, alignment, indents, tabs and pictures; a table becomes lines with tabs, and
/// what it does not know is skipped. Throws when the bytes are not RTF, or are damaged.
RichText readRtf(const QByteArray& rtf);

/// Pure ASCII, so it can be kept in a memo.
QByteArray writeRtf(const QTextDocument& document);

/// The visible text, with "\n" between lines and without pictures.
QString plainText(const QTextDocument& document);

/// Replaces every occurrence, whatever its case, by a plain text in the format of its first character.
void replaceAll(QTextDocument& document, const QString& sought, const QString& replacement);

/// A document's lengths are pixels at 96 to the inch; RTF's are twips.
inline constexpr double twipsPerPixel = 15;

}  // namespace kelpo
