#include <QTextCursor>

#include "platform/rich_text/rtf.h"

namespace kelpo {

QString plainText(const QTextDocument& document) {
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

void replaceAll(QTextDocument& document, const QString& sought, const QString& replacement) {
    for (QTextCursor found = document.find(sought); !found.isNull(); found = document.find(sought, found.position())) {
        QTextCursor first(&document);
        first.setPosition(found.selectionStart() + 1);
        const QTextCharFormat format = first.charFormat();
        found.removeSelectedText();
        found.insertText(replacement, format);
    }
}

}  // namespace kelpo
