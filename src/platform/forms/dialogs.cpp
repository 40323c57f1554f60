#include "platform/forms/dialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QScopeGuard>
#include <QTreeView>

#include "platform/base/text.h"
#include "platform/forms/desktop.h"
#include "platform/forms/displays.h"
#include "platform/forms/theme.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

Person user;
Person* person = &user;
QString questionTitle;

QWidget* owner() {
    return Desktop::instance() ? Desktop::instance()->window() : nullptr;
}

std::optional<QString> chosenPath(Person::Wanted wanted, FileChoice choice) {
    choice.start = resolvePath(choice.start);
    const QString path = person->choosePath(wanted, choice);
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

/// Qt's file dialog writes the dates and sizes of its files in the system's language, whatever the program's, and
/// its Catalan date has a two-digit year: these are written as everywhere else in the program.
class FileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == sizeColumn && !files->isDir(file)) return QLocale().formattedDataSize(files->size(file));
        if (index.column() == modifiedColumn) {
            const QDateTime modified = files->lastModified(file);
            return dateText(modified.date()) + ' ' + modified.time().toString("HH:mm");
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // As QFileSystemModel numbers them.
    static constexpr int sizeColumn = 1, modifiedColumn = 3;
};

/// Qt's own dialog rather than the desktop's, so that it speaks the program's language.
void makeOurs(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new FileDetails(&dialog));
    // Its columns are as wide as Qt's own texts; the names take what the others leave.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(900, 520);
}

void addPreview(QFileDialog& dialog) {
    auto* preview = new Picture;
    preview->setFixedWidth(180);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(preview, 1, grid->columnCount());
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString& path) { preview->load(path); });
}

}  // namespace

Answer Person::answer(const Message& box) {
    QMessageBox dialog(box.icon, box.title, box.text, box.buttons, owner());
    dialog.setTextFormat(Qt::PlainText);
    dialog.setDefaultButton(box.preset);
    static const QMap<Answer, QString> captions{{Ok, "D'acord"}, {Cancel, "Cancel·lar"}, {Yes, "&Sí"}, {No, "&No"}};
    for (QAbstractButton* button : dialog.buttons())
        button->setText(captions.value(dialog.standardButton(button), button->text()));
    static const QMap<QMessageBox::Icon, QString> icons{{QMessageBox::Information, "dialog-information"},
                                                        {QMessageBox::Warning, "dialog-warning"},
                                                        {QMessageBox::Critical, "dialog-error"}};
    dialog.setIconPixmap(QIcon::fromTheme(icons.value(box.icon, "dialog-question")).pixmap(48));

    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore = qScopeGuard([] {
        QApplication::restoreOverrideCursor();
        if (owner()) owner()->activateWindow();
    });
    return Answer(dialog.exec());
}

QString Person::choosePath(Wanted wanted, const FileChoice& choice) {
    QFileDialog dialog(owner(), choice.title, choice.start, choice.filter);
    makeOurs(dialog);
    if (wanted == Wanted::Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (wanted == Wanted::Picture) addPreview(dialog);
    return dialog.exec() ? dialog.selectedFiles().value(0) : QString();
}

QColor Person::chooseColour(const QColor& start) {
    return QColorDialog::getColor(start, owner(), {}, QColorDialog::DontUseNativeDialog);
}

void Person::replaceWith(Person* other) {
    person = other ? other : &user;
}

Answer ask(Message box) {
    if (box.title.isEmpty()) box.title = box.buttons == Ok ? QCoreApplication::applicationName() : questionTitle;
    if (Desktop* desktop = Desktop::instance()) desktop->updateStates();
    return person->answer(box);
}

void inform(const QString& text) {
    ask({text});
}

void warn(const QString& text) {
    ask({text, QMessageBox::Warning});
}

void alert(const QString& text) {
    ask({.text = text, .icon = QMessageBox::Warning, .title = questionTitle});
}

void showError(const QString& text) {
    ask({text, QMessageBox::Critical});
}

bool confirm(const QString& question, Answer preset) {
    return ask({question, QMessageBox::Warning, Yes | No, preset}) == Yes;
}

bool agrees(const QString& question) {
    return ask({question, QMessageBox::Warning, Ok | Cancel, Cancel}) == Ok;
}

void setConfirmationTitle(const QString& title) {
    questionTitle = title;
}

const QString& confirmationTitle() {
    return questionTitle;
}

std::optional<QString> chooseFile(const FileChoice& choice) {
    return chosenPath(Person::Wanted::File, choice);
}

std::optional<QString> choosePicture(const QString& title, const QString& start) {
    return chosenPath(Person::Wanted::Picture, {title, start, "Imatges (*.bmp *.jpg *.jpeg *.png *.ico)"});
}

std::optional<QString> chooseFolder(const QString& title, const QString& start) {
    return chosenPath(Person::Wanted::Folder, {title, start});
}

std::optional<QColor> chooseColour(const QColor& start) {
    const QColor colour = person->chooseColour(start);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

}  // namespace kelpo
