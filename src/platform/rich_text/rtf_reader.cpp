#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/rich_text/rtf.h"

namespace kelpo {
namespace {

constexpr size_t deepestGroup = 500;

[[noreturn]] void damaged() {
    throw Error("L'arxiu no és un text enriquit (RTF) o està malmès.");
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

double pixels(int twips) {
    return std::clamp(twips, -30'000, 30'000) / twipsPerPixel;
}

class Reader {
public:
    explicit Reader(const QByteArray& rtf) : rtf_(rtf) {
        document_->setUndoRedoEnabled(false);
        document_->setDefaultFont(QFont("Arial", 12));
    }

    RichText read() {
        at_ = rtf_.indexOf("{\\rtf");
        if (at_ < 0 || at_ > 3) damaged();
        do {
            const char c = take();
            if (c == '{') {
                enterGroup();
            } else if (c == '}') {
                leaveGroup();
            } else if (c == '\\') {
                control();
            } else if (c != '\r' && c != '\n' && c != '\0') {
                byte(c);
            }
        } while (!outer_.empty());
        return std::move(document_);
    }

private:
    enum class Destination { Text, Skipped, Fonts, Colours, Picture };

    /// What a group inherits, and gives back when it ends.
    struct State {
        Destination destination = Destination::Text;
        QTextCharFormat character;
        QTextBlockFormat paragraph;
        int font = -1;
        int unicodeFallback = 1;
        bool hidden = false;
    };

    struct Picture {
        QByteArray hex, bytes;
        QSize goal{0, 0}, scale{100, 100};
    };

    char peek() const { return at_ < rtf_.size() ? rtf_[at_] : '\0'; }

    char take() {
        if (at_ >= rtf_.size()) damaged();
        return rtf_[at_++];
    }

    void enterGroup() {
        flush();
        if (outer_.size() >= deepestGroup) damaged();
        outer_.push_back(state_);
        toSkip_ = 0;
    }

    void leaveGroup() {
        flush();
        if (outer_.size() == 1 && !paragraphEnded_) cursor_.setBlockFormat(state_.paragraph);
        const bool endsPicture =
            state_.destination == Destination::Picture && outer_.back().destination != Destination::Picture;
        state_ = outer_.back();
        outer_.pop_back();
        toSkip_ = 0;
        if (endsPicture) insertPicture();
    }

    void control() {
        if (!isLetter(peek())) return symbol(take());
        QByteArray word, digits;
        while (isLetter(peek())) word += take();
        if (peek() == '-') digits += take();
        while (isDigit(peek())) digits += take();
        if (peek() == ' ') take();
        const int number = digits.isEmpty() ? 1 : digits.toInt();

        const bool optional = std::exchange(optional_, false);
        if (word == "bin") return binary(number);
        if (state_.destination == Destination::Skipped || destination(word, optional)) return;
        if (word == "u") {
            text(QChar(char16_t(number)));
            toSkip_ = state_.unicodeFallback;
        } else if (word == "uc") {
            state_.unicodeFallback = number;
        } else if (state_.destination == Destination::Text) {
            textWord(word, number);
        } else {
            tableWord(word, number);
        }
    }

    void symbol(char c) {
        switch (c) {
            case '*': optional_ = true; break;
            case '~': text(QChar::Nbsp); break;
            case '_': text(u'‑'); break;
            case '\r':
            case '\n':
                if (state_.destination == Destination::Text) endParagraph();
                break;
            case '\\':
            case '{':
            case '}': byte(c); break;
            case '\'': {
                const char hex[] = {take(), take(), 0};
                bool valid = false;
                const int code = QByteArray(hex).toInt(&valid, 16);
                if (!valid) damaged();
                byte(char(code));
            }
        }
    }

    void binary(int count) {
        if (count < 0 || count > rtf_.size() - at_) damaged();
        if (state_.destination == Destination::Picture) picture_.bytes += rtf_.mid(at_, count);
        at_ += count;
    }

    bool destination(const QByteArray& word, bool optional) {
        static const QList<QByteArray> skipped =
            QByteArray(
                "stylesheet info header headerl headerr headerf footer footerl footerr footerf footnote "
                "nonshppict fldinst listtable listoverridetable revtbl filetbl xe tc txe")
                .split(' ');
        if (word == "fonttbl") {
            state_.destination = Destination::Fonts;
        } else if (word == "colortbl") {
            state_.destination = Destination::Colours;
        } else if (word == "pict") {
            state_.destination = Destination::Picture;
            picture_ = {};
        } else if ((optional && word != "shppict") || skipped.contains(word)) {
            state_.destination = Destination::Skipped;
        } else {
            return false;
        }
        return true;
    }

    /// A word of the font table, the colour table or a picture.
    void tableWord(const QByteArray& word, int number) {
        const int level = std::clamp(number, 0, 255), size = std::clamp(number, 0, 30'000);
        if (word == "f") fontBeingNamed_ = number;
        if (word == "red") colour_ = QColor(level, colour_.green(), colour_.blue());
        if (word == "green") colour_ = QColor(colour_.red(), level, colour_.blue());
        if (word == "blue") colour_ = QColor(colour_.red(), colour_.green(), level);
        if (word == "picwgoal") picture_.goal.setWidth(size);
        if (word == "pichgoal") picture_.goal.setHeight(size);
        if (word == "picscalex") picture_.scale.setWidth(size);
        if (word == "picscaley") picture_.scale.setHeight(size);
    }

    void textWord(const QByteArray& word, int number) {
        static const QHash<QByteArray, QChar> characters{
            {"tab", '\t'},       {"cell", '\t'},    {"line", QChar::LineSeparator},
            {"emdash", u'—'},    {"endash", u'–'},  {"bullet", u'•'},
            {"lquote", u'‘'},    {"rquote", u'’'},  {"ldblquote", u'“'},
            {"rdblquote", u'”'}, {"emspace", u' '}, {"enspace", u' '}};
        if (characters.contains(word)) return text(characters[word]);
        flush();
        if (word == "par" || word == "row" || word == "sect" || word == "page") return endParagraph();
        if (word == "deff") defaultFont_ = number;
        if (word == "ansicpg" && number != 1252)
            codePage_ = QStringDecoder(("windows-" + QByteArray::number(number)).constData());
        characterWord(word, number);
        paragraphWord(word, number);
    }

    void characterWord(const QByteArray& word, int number) {
        QTextCharFormat& format = state_.character;
        if (word == "plain") {
            format = {};
            state_.font = -1;
            state_.hidden = false;
        }
        if (word == "f") state_.font = number;
        if (word == "v") state_.hidden = number;
        if (word == "fs") format.setFontPointSize(std::clamp(number, 2, 2000) / 2.0);
        if (word == "b") format.setFontWeight(number ? QFont::Bold : QFont::Normal);
        if (word == "i") format.setFontItalic(number);
        if (word == "strike") format.setFontStrikeOut(number);
        if (word == "caps") format.setFontCapitalization(number ? QFont::AllUppercase : QFont::MixedCase);
        if (word == "ul" || word == "uldb" || word == "ulw" || word == "uld" || word == "ulth")
            format.setFontUnderline(number);
        if (word == "ulnone") format.setFontUnderline(false);
        if (word == "super") format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        if (word == "sub") format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (word == "nosupersub") format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        const QColor colour = colours_.value(number);
        if (word == "cf") colour.isValid() ? format.setForeground(colour) : format.clearForeground();
        if (word == "highlight" || word == "chcbpat")
            colour.isValid() && number ? format.setBackground(colour) : format.clearBackground();
    }

    void paragraphWord(const QByteArray& word, int number) {
        static const QHash<QByteArray, Qt::Alignment> alignments{
            {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};
        QTextBlockFormat& format = state_.paragraph;
        if (word == "pard") format = {};
        if (alignments.contains(word)) format.setAlignment(alignments[word]);
        if (word == "li") format.setLeftMargin(pixels(number));
        if (word == "ri") format.setRightMargin(pixels(number));
        if (word == "fi") format.setTextIndent(pixels(number));
        if (word == "sb") format.setTopMargin(pixels(number));
        if (word == "sa") format.setBottomMargin(pixels(number));
        if (word == "tqr") tabKind_ = QTextOption::RightTab;
        if (word == "tqc") tabKind_ = QTextOption::CenterTab;
        if (word == "tx" && format.tabPositions().size() < 64)
            format.setTabPositions(format.tabPositions()
                                   << QTextOption::Tab(pixels(number), std::exchange(tabKind_, QTextOption::LeftTab)));
    }

    void byte(char c) {
        if (toSkip_ > 0) {
            --toSkip_;
        } else if (state_.destination == Destination::Picture) {
            picture_.hex += c;
        } else if (c & 0x80 && codePage_.isValid()) {
            for (const QChar character : QString(codePage_(QByteArrayView(&c, 1)))) text(character);
        } else {
            text(fromWindows1252(c));
        }
    }

    void text(QChar character) {
        if (state_.destination == Destination::Text && !state_.hidden) {
            // U+FDD0 and U+FDD1 would open and close frames of the document.
            if ((character >= ' ' || character == '\t') && !character.isNonCharacter()) pending_ += character;
        } else if (state_.destination == Destination::Fonts && character != ';') {
            fonts_[fontBeingNamed_] += character;
        } else if (state_.destination == Destination::Colours && character == ';') {
            colours_ << std::exchange(colour_, {});
        }
    }

    QTextCharFormat characterFormat() const {
        QTextCharFormat format = state_.character;
        const QString family = fonts_.value(state_.font < 0 ? defaultFont_ : state_.font).trimmed();
        if (!family.isEmpty()) format.setFontFamilies({family});
        return format;
    }

    /// \par ends a paragraph; the next one exists only once something is in it.
    void startParagraph() {
        if (std::exchange(paragraphEnded_, false)) cursor_.insertBlock();
    }

    void flush() {
        if (pending_.isEmpty()) return;
        startParagraph();
        cursor_.insertText(std::exchange(pending_, {}), characterFormat());
    }

    void endParagraph() {
        flush();
        startParagraph();
        cursor_.setBlockFormat(state_.paragraph);
        if (cursor_.atBlockStart()) cursor_.setBlockCharFormat(characterFormat());
        paragraphEnded_ = true;
    }

    /// PNG and JPEG are read; metafiles are left out.
    void insertPicture() {
        const QImage image = QImage::fromData(picture_.bytes + QByteArray::fromHex(picture_.hex));
        if (image.isNull()) return;
        const QSizeF size = picture_.goal.isEmpty() ? QSizeF(image.size()) : QSizeF(picture_.goal) / twipsPerPixel;
        QTextImageFormat format;
        format.setName("picture" + QString::number(++pictureCount_));
        format.setWidth(std::min(size.width() * picture_.scale.width() / 100, 2000.0));
        format.setHeight(std::min(size.height() * picture_.scale.height() / 100, 2000.0));
        document_->addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
        startParagraph();
        cursor_.insertImage(format);
    }

    const QByteArray& rtf_;
    qsizetype at_ = 0;
    RichText document_ = std::make_unique<QTextDocument>();
    QTextCursor cursor_{document_.get()};
    State state_;
    std::vector<State> outer_;
    QString pending_;
    QStringDecoder codePage_;
    QHash<int, QString> fonts_;
    QList<QColor> colours_;
    QColor colour_;
    Picture picture_;
    QTextOption::TabType tabKind_ = QTextOption::LeftTab;
    int defaultFont_ = 0, fontBeingNamed_ = 0, toSkip_ = 0, pictureCount_ = 0;
    bool optional_ = false, paragraphEnded_ = false;
};

}  // namespace

RichText readRtf(const QByteArray& rtf) {
    return Reader(rtf).read();
}

}  // namespace kelpo
