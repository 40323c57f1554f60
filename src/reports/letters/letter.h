#pragma once

#include <QTextDocument>

namespace kelpo {

/// One page of rich text, with the library's header picture in the corner that templates leave free. What does not
/// fit the page is not printed. Like `previewOrPrint`, it tells whether it was printed.
bool printLetter(const QString& title, const QTextDocument& letter, bool previews, int copies = 1);

/// Many readers' letters as one document, each on a page of its own as `printLetter` lays it out.
bool printLetters(const QString& title, const std::vector<const QTextDocument*>& letters, bool previews);

}  // namespace kelpo
