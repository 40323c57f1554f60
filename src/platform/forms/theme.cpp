#include "platform/forms/theme.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStandardPaths>

namespace kelpo::theme {
namespace {

const char* const styleSheet = R"(
QFrame[form="true"] { background: @surface; border: 1px solid #b9b2a9; }
#titleBar { background: @paper; border-bottom: 1px solid @line; border-top: 3px solid @line; }
#titleBar[active="true"] { border-top-color: @accent; }
#title { font-size: 15px; font-weight: 600; color: @muted; }
#title[active="true"] { color: @ink; }
#toolbar { border-bottom: 1px solid @line; }
#card { background: @paper; border: 1px solid @line; border-radius: 6px; }
#rule { background: @line; }

QLabel[look="caption"] { color: @muted; }
QLabel[look="heading"] { font-size: 15px; font-weight: 600; }
QLabel[look="strong"] { font-weight: 600; }
QLabel[look="alert"] { font-weight: 600; color: @red; }
QLabel[look="notice"] { background: @accentLight; border-radius: 5px; padding: 6px 10px; }
QLabel[look="banner"] { font-size: 20px; font-weight: 700; color: @accentDark; }
QLabel[look="link"] { color: @blue; text-decoration: underline; }
QLabel[look="product"] { font-family: "Times New Roman"; font-size: 40px; font-weight: 700; font-style: italic; color: @accent; }
QLabel[look="title"] { font-size: 20px; font-weight: 600; }
QLabel[look="warning"] { font-size: 17px; font-weight: 700; color: @red; }
QLabel[look="instruction"] { font-size: 15px; font-weight: 600; color: @blue; }
QLabel:disabled { color: #a8a29a; }

QLineEdit, QAbstractSpinBox, QComboBox { background: @paper; border: 1px solid @line; border-radius: 4px;
    padding: 2px 5px; min-height: 20px; }
QPlainTextEdit, QTextEdit, QAbstractItemView { background: @paper; border: 1px solid @line; }
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus, QTextEdit:focus,
QAbstractItemView:focus { border-color: @accent; }
QLineEdit[scanner="true"] { min-height: 34px; padding: 2px 7px; }
QLineEdit:read-only { background: @surface; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled, QPlainTextEdit:disabled { background: #f1efeb; }
QComboBox { combobox-popup: 0; }
QComboBox::drop-down, QDateEdit::drop-down { border: 0; width: 22px; subcontrol-position: center right; }
QComboBox::down-arrow, QDateEdit::down-arrow { image: url(@icons/arrow-down.svg); width: 14px; height: 14px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { border: 0; width: 18px; }
QAbstractSpinBox::up-arrow { image: url(@icons/arrow-up.svg); width: 12px; height: 12px; }
QSpinBox::down-arrow, QTimeEdit::down-arrow { image: url(@icons/arrow-down.svg); width: 12px; height: 12px; }

QCheckBox, QRadioButton { spacing: 7px; outline: 0; }
QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid #b9b2a9; background: @paper; }
QCheckBox::indicator { border-radius: 3px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:checked { image: url(@icons/checkmark.svg); background: #ffb366; border-color: @accent; }
QRadioButton::indicator:checked { width: 6px; height: 6px; border: 5px solid @accent; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { background: #f1efeb; border-color: @line; }
QCheckBox:focus, QRadioButton:focus { color: @accentDark; }

QPushButton { background: @paper; border: 1px solid #c6c0b8; border-radius: 5px; padding: 3px 14px; min-height: 20px; outline: 0; }
QPushButton:hover, QPushButton:focus, QPushButton:default { border-color: @accent; }
QPushButton:pressed, QPushButton:checked { background: @accentLight; }
QPushButton:disabled { background: #f1efeb; border-color: @line; }
QPushButton[small="true"] { padding: 2px 0; min-width: 26px; font-weight: 600; }
QPushButton[primary="true"]:enabled { background: #ffb366; border-color: @accent; font-weight: 600; }
QToolButton { border: 1px solid transparent; border-radius: 5px; padding: 4px; }
QToolButton:hover, QToolButton:checked { background: @accentLight; }
QToolButton:pressed, QToolButton:checked, QToolButton:focus { border-color: @accent; }

QGroupBox { font-weight: 600; border: 1px solid @line; border-radius: 6px; margin-top: 20px; background: @paper; }
QGroupBox::title { subcontrol-origin: margin; left: 2px; }
QTabWidget::pane { border: 0; border-top: 1px solid @line; top: -1px; }
QTabBar { outline: 0; }
QTabBar::tab { padding: 6px 11px; border-bottom: 2px solid transparent; color: @muted; }
QTabBar::tab:selected { border-bottom-color: @accent; color: @ink; }
QTabBar::tab:hover, QTabBar::tab:selected:focus { background: @accentLight; }
QTabBar::tab:disabled { color: #b9b2a9; }
QTabBar[narrow="true"]::tab { padding: 6px 7px; }
QAbstractItemView { outline: 0; }
QListView::item, QTreeView::item { border: 0; padding: 3px 5px; }
QListView::item:selected, QTreeView::item:selected { background: @accentLight; color: @ink; }
QListView[links="true"] { border: 0; background: transparent; color: @blue; text-decoration: underline; }
QListView[compact="true"]::item { padding: 0 6px; }
QHeaderView { border: 0; background: @surface; }
QHeaderView::section { background: @surface; color: @muted; font-weight: 600; padding: 5px 5px; border: 0;
    border-bottom: 1px solid @line; }
QProgressBar { border: 0; border-radius: 4px; background: @desk; max-height: 8px; }
QProgressBar::chunk { border-radius: 4px; background: @accent; }
QScrollBar { background: transparent; }
QScrollBar:vertical { width: 12px; }
QScrollBar:horizontal { height: 12px; }
QScrollBar::handle { background: #c6c0b8; border-radius: 4px; margin: 2px; min-height: 28px; min-width: 8px; }
QScrollBar::handle:horizontal { min-width: 28px; min-height: 8px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QMenuBar { background: @paper; border-bottom: 1px solid @line; padding: 2px; }
QMenuBar::item { padding: 5px 11px; border-radius: 4px; }
QMenuBar::item:selected, QMenu::item:selected:enabled { background: @accentLight; color: @ink; }
QMenu { background: @paper; border: 1px solid #b9b2a9; padding: 4px; }
QMenu::item { padding: 5px 24px 5px 14px; border-radius: 4px; }
QMenu::item:disabled, QMenuBar::item:disabled { color: #a8a29a; }
QMenu::separator { height: 1px; background: @line; margin: 4px 8px; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QDialogButtonBox QPushButton { min-width: 60px; }
QToolTip { background: @ink; color: @paper; border: 0; padding: 4px 6px; }
)";

QPalette palette() {
    QPalette palette(surface, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(role, ink);
        palette.setColor(QPalette::Disabled, role, QColor(150, 144, 136));
    }
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::AlternateBase, surface);
    palette.setColor(QPalette::Highlight, QColor(255, 218, 176));
    palette.setColor(QPalette::PlaceholderText, muted);
    // Lighter than disabled text, or the hint of an off field outweighs its value.
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(184, 177, 169));
    palette.setColor(QPalette::Link, blue);
    return palette;
}

}  // namespace

void apply() {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette());
    QFont font("Inter");
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);

    const auto folders = [](const QString& name) {
        return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, name, QStandardPaths::LocateDirectory);
    };
    QIcon::setThemeSearchPaths(folders("icons"));
    QIcon::setThemeName("breeze");

    QString sheet = QString(styleSheet).replace("@icons", folders("icons/breeze/actions/16").value(0));
    const std::pair<const char*, QColor> colours[] = {{"@accentDark", accentDark},
                                                      {"@accentLight", accentLight},
                                                      {"@accent", accent},
                                                      {"@ink", ink},
                                                      {"@muted", muted},
                                                      {"@line", line},
                                                      {"@paper", paper},
                                                      {"@surface", surface},
                                                      {"@desk", desk},
                                                      {"@red", red},
                                                      {"@blue", blue}};
    for (const auto& [name, colour] : colours) sheet.replace(name, colour.name());
    qApp->setStyleSheet(sheet);
}

QFont largeFont() {
    QFont font = QApplication::font();
    font.setPixelSize(20);
    font.setWeight(QFont::DemiBold);
    return font;
}

QIcon icon(const QString& name) {
    // Qt's own greying leaves these thin, dark icons looking enabled.
    QIcon icon;
    const QPixmap normal = QIcon::fromTheme(name).pixmap(22);
    if (normal.isNull()) return icon;
    QPixmap faint = normal;
    QPainter painter(&faint);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(faint.rect(), QColor(40, 38, 36, 65));
    painter.end();
    icon.addPixmap(normal);
    icon.addPixmap(faint, QIcon::Disabled);
    return icon;
}

QColor storedColour(int value) {
    return {value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF};
}

int colourValue(const QColor& colour) {
    return colour.blue() << 16 | colour.green() << 8 | colour.red();
}

}  // namespace kelpo::theme
