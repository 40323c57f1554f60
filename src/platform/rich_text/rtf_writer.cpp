#include <QBuffer>
#include <QTextBlock>

#include "platform/rich_text/rtf.h"

namespace kelpo {
namespace {

QByteArray word(const char* name, qint64 number) {
    return '\\' + QByteArray(name) + QByteArray::number(number);
}

QByteArray length(const char* name, double pixels) {
    return pixels == 0 ? QByteArray() : word(name, qRound(pixels * twipsPerPixel));
}

QByteArray escaped(const QString& text) {
    QByteArray rtf;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == '\\' || code == '{' || code == '}') {
            rtf += '\\' + QByteArray(1, char(code));
        } else if (code == '\t' || code == QChar::LineSeparator) {
            rtf += code == '\t' ? "\\tab " : "\\line ";
        } else if (code >= 0xA0 && code <= 0xFF) {
            rtf += "\\'" + QByteArray::number(code, 16);
        } else if (code >= 0x7F) {
            rtf += word("u", qint16(code)) + '?';
        } else if (code >= ' ') {
            rtf += char(code);
        }
    }
    return rtf;
}

template <class T>
qsizetype indexAdding(QList<T>& list, const T& item) {
    if (!list.contains(item)) list << item;
    return list.indexOf(item);
}

class Writer {
public:
    explicit Writer(const QTextDocument& document) : document_(document), fonts_{document.defaultFont().family()} {}

    QByteArray write() {
        QByteArray body;
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
            body += "\\pard\\plain" + paragraphWords(block.blockFormat());
            for (auto part = block.begin(); !part.atEnd(); ++part) body += run(part.fragment());
            body += characterWords(block.charFormat()) + "\\par\n";
        }
        QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
        for (qsizetype i = 0; i < fonts_.size(); ++i)
            head += '{' + word("f", i) + "\\fnil " + escaped(fonts_[i]) + ";}";
        head += "}{\\colortbl;";
        for (const QColor& colour : std::as_const(colours_))
            head += word("red", colour.red()) + word("green", colour.green()) + word("blue", colour.blue()) + ';';
        return head + "}\n" + body + "}\n";
    }

private:
    static QByteArray paragraphWords(const QTextBlockFormat& format) {
        const Qt::Alignment alignment = format.alignment();
        QByteArray words = alignment & Qt::AlignHCenter   ? "\\qc"
                           : alignment & Qt::AlignRight   ? "\\qr"
                           : alignment & Qt::AlignJustify ? "\\qj"
                                                          : "";
        words += length("li", format.leftMargin()) + length("ri", format.rightMargin()) +
                 length("fi", format.textIndent()) + length("sb", format.topMargin()) +
                 length("sa", format.bottomMargin());
        for (const QTextOption::Tab& tab : format.tabPositions())
            words += (tab.type == QTextOption::RightTab    ? "\\tqr"
                      : tab.type == QTextOption::CenterTab ? "\\tqc"
                                                           : "") +
                     length("tx", tab.position);
        return words;
    }

    QByteArray characterWords(const QTextCharFormat& format) {
        const double points =
            format.fontPointSize() > 0 ? format.fontPointSize() : document_.defaultFont().pointSizeF();
        QByteArray words =
            word("f", indexAdding(fonts_, format.fontFamilies().toStringList().value(0, fonts_.first()))) +
            word("fs", points > 0 ? qRound(points * 2) : 20);
        if (format.fontWeight() > QFont::Medium) words += "\\b";
        if (format.fontItalic()) words += "\\i";
        if (format.fontUnderline()) words += "\\ul";
        if (format.fontStrikeOut()) words += "\\strike";
        if (format.fontCapitalization() == QFont::AllUppercase) words += "\\caps";
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) words += "\\super";
        if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) words += "\\sub";
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            words += word("cf", indexAdding(colours_, format.foreground().color()) + 1);
        if (format.hasProperty(QTextFormat::BackgroundBrush))
            words += word("highlight", indexAdding(colours_, format.background().color()) + 1);
        return words;
    }

    QByteArray run(const QTextFragment& fragment) {
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat()) return picture(format.toImageFormat()).repeated(fragment.length());
        return '{' + characterWords(format) + ' ' + escaped(fragment.text()) + '}';
    }

    QByteArray picture(const QTextImageFormat& format) const {
        const auto image = document_.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        QBuffer png;
        if (!image.save(&png, "PNG")) return {};
        return "{\\pict\\pngblip" + word("picw", image.width()) + word("pich", image.height()) +
               length("picwgoal", format.width()) + length("pichgoal", format.height()) + '\n' + png.data().toHex() +
               '}';
    }

    const QTextDocument& document_;
    QList<QString> fonts_;
    QList<QColor> colours_;
};

}  // namespace

QByteArray writeRtf(const QTextDocument& document) {
    return Writer(document).write();
}

}  // namespace kelpo
