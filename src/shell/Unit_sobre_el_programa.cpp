#include "shell/Unit_sobre_el_programa.h"

#include <QPainter>

#include "library/Unit_modul_dades.h"
#include "platform/system/launcher.h"
#include "shell/frame/logo.h"

namespace kelpo {
namespace {

/// Eighteen bars whose colours climb, the newest bouncing between pale and deep orange.
class ColourBars : public QWidget {
public:
    ColourBars() {
        setFixedWidth(9);
        for (int bar = 0; bar < 18; ++bar) colours_ << QColor(255, 128 + bar * 98 / 17, bar * 198 / 17);
        timer_.start();
    }

private:
    void climb() {
        if (green_ <= 128) direction_ = 1;
        if (green_ >= 250) direction_ = -1;
        green_ += 7 * direction_;
        blue_ += 14 * direction_;
        colours_.removeFirst();
        colours_ << QColor(255, green_, std::clamp(blue_, 0, 255));
        update();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int bar = 0; bar < colours_.size(); ++bar)
            painter.fillRect(0, bar * height() / int(colours_.size()), width(), height(), colours_[bar]);
    }

    QList<QColor> colours_;
    int green_ = 226, blue_ = 198, direction_ = 1;
    Timer timer_{this, 100, [this] { climb(); }};
};

/// Lines that scroll upwards, round and round.
class Credits : public QWidget {
public:
    explicit Credits(QStringList lines) : lines_(std::move(lines)) {
        setMinimumSize(340, 5 * lineHeight);
        timer_.start();
    }

private:
    static constexpr int lineHeight = 22;

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(theme::muted);
        for (int line = scrolled_ / lineHeight, top = -(scrolled_ % lineHeight); top < height();
             ++line, top += lineHeight)
            painter.drawText(0, top, width(), lineHeight, Qt::AlignCenter, lines_[line % lines_.size()]);
    }

    QStringList lines_;
    int scrolled_ = 0;
    Timer timer_{this, 30, [this] {
                     scrolled_ = (scrolled_ + 1) % (lineHeight * int(lines_.size()));
                     update();
                 }};
};

}  // namespace

Tform_sobre_el_programa::Tform_sobre_el_programa() : Form("form_sobre_el_programa", "Sobre el programa") {
    const QString web = modul_dades->alias["web_address"];
    DBText1->look(Look::Strong)
        .setText(db::scalar("SELECT 'Versió: '+CAST(c AS CHAR(5)) FROM 'Installacio.db'").text());
    Label7->hint("Data de la primera versió del programa");
    Label9->hint("Datade la darrera versió del programa");
    Label8->look(Look::Link).onClick([web] { openAddress(web); }).setText(web);
    BtnSortir->hint("Sortir [Ctrl+F4]").onClick([this] { close(); });
    auto* credits = new Credits({"Catàleg, lectors, préstecs i reserves,", "cartes, llistats i estadístiques.", "",
                                 "Fet amb Qt, SQLCipher, libsodium,", "libcurl, Zint i les icones Breeze.", "",
                                 "Gràcies a qui fa anar les biblioteques.", ""});

    setContent(Row{
        new ColourBars,
        Column{brand(), Row{DBText1, Spacer, Label7, "–", Label9}, Card(credits), Row{Label8, Spacer, BtnSortir}},
    });
}

}  // namespace kelpo
