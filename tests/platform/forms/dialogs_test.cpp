#include <QColorDialog>
#include <QFileDialog>
#include <QTest>
#include <QTreeView>

#include "platform/system/files.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::MatchesRegex;

/// Every text that a dialog shows: its labels, buttons, hints and column titles.
QStringList textsOf(const QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>())
        for (int column = 0; column < header->count(); ++column)
            texts << header->model()->headerData(column, header->orientation()).toString();
    texts.removeAll({});
    return texts;
}

/// Runs `read` on the dialog that the user's own choice opens, and then cancels it.
void whileOpen(const std::function<void(QDialog&)>& read) {
    QTimer::singleShot(0, [read] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return ADD_FAILURE() << "no dialog";
        read(*dialog);
        dialog->reject();
    });
}

/// What a file dialog's list shows for an entry once the folder has been read: its size and its date.
std::pair<QString, QString> detailsOf(const QDialog& dialog, const QString& entry) {
    const auto* view = dialog.findChild<QTreeView*>();
    const QAbstractItemModel& files = *view->model();
    const auto row = [&]() -> int {
        for (int row = 0; row < files.rowCount(view->rootIndex()); ++row)
            if (files.index(row, 0, view->rootIndex()).data() == entry) return row;
        return -1;
    };
    if (!QTest::qWaitFor([&] { return row() >= 0; }, 10'000)) return {};
    return {files.index(row(), 1, view->rootIndex()).data().toString(),
            files.index(row(), 3, view->rootIndex()).data().toString()};
}

class QtDialogs : public ProgramTest {
protected:
    // Qt's dialogs keep their history and column widths in the user's settings: these start afresh, and stay here.
    QtDialogs() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, applicationFolder()); }

    kelpo::Person user;
};

TEST_F(QtDialogs, FileDialogsSpeakCatalanAndWriteDatesAsTheProgramDoes) {
    const QString folder = applicationFolder() + "/Documents", file = folder + "/Carta nova.rtf";
    writeFile(file, QByteArray(3000, 'x'));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    written.setFileTime(QDateTime(date("05/12/2024"), QTime(9, 30)), QFileDevice::FileModificationTime);
    written.close();

    using Wanted = kelpo::Person::Wanted;
    for (const auto& [wanted, entry] :
         {std::pair{Wanted::File, "Carta nova.rtf"}, std::pair{Wanted::Picture, "Carta nova.rtf"},
          std::pair{Wanted::Folder, "Documents"}}) {
        SCOPED_TRACE(entry);
        QStringList texts;
        std::pair<QString, QString> details;
        bool dateFits = false;
        whileOpen([&](QDialog& dialog) {
            texts = textsOf(dialog);
            details = detailsOf(dialog, entry);
            const auto* view = dialog.findChild<QTreeView*>();
            const int width = view->header()->sectionSize(3);
            dateFits = width >= view->header()->sectionSizeHint(3) &&
                       width > view->fontMetrics().horizontalAdvance(details.second);
        });
        user.choosePath(wanted, {"Plantilla", wanted == Wanted::Folder ? applicationFolder() : folder, {}});
        EXPECT_THAT(texts, IsSupersetOf({"Cerca a:", "Cancel·la", "Nom", "Mida", "Data de modificació"}));
        EXPECT_THAT(details.second.toStdString(), MatchesRegex("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}"));
        EXPECT_TRUE(dateFits) << "the date is not cut";
        if (wanted == Wanted::Folder) continue;
        EXPECT_THAT(texts, Contains("&Obre"));
        EXPECT_EQ(details.first, "2,93 KiB");
        EXPECT_EQ(details.second, "05/12/2024 09:30");
    }
}

TEST_F(QtDialogs, TheColourDialogSpeaksCatalan) {
    QStringList texts;
    whileOpen([&](QDialog& dialog) { texts = textsOf(dialog); });
    user.chooseColour(Qt::red);
    EXPECT_THAT(texts, IsSupersetOf({"Selecció de color", "Colors &bàsics", "D'acord", "Cancel·la"}));
}

}  // namespace
}  // namespace kelpo::test
