#pragma once

#include <QColor>
#include <QMessageBox>
#include <optional>

namespace kelpo {

using Answer = QMessageBox::StandardButton;
inline constexpr Answer Ok = QMessageBox::Ok, Cancel = QMessageBox::Cancel, Yes = QMessageBox::Yes,
                        No = QMessageBox::No;

struct Message {
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = Ok;
    Answer preset = Ok;
    QString title;  ///< By default the confirmation title for a question, else the program's name.
};

struct FileChoice {
    QString title;
    QString start;   ///< A file or a folder, as a stored path.
    QString filter;  ///< "Text enriquit (*.rtf);;Imatges (*.bmp *.jpg)"
};

Answer ask(Message box);
void inform(const QString& text);
void warn(const QString& text);
/// A warning under the title of the questions.
void alert(const QString& text);
void showError(const QString& text);
/// Asks Yes or No.
bool confirm(const QString& question, Answer preset = Yes);
/// Asks OK or Cancel, Cancel being the default, as before a deletion that reaches far.
bool agrees(const QString& question);

void setConfirmationTitle(const QString& title);
const QString& confirmationTitle();

std::optional<QString> chooseFile(const FileChoice& choice);
/// With a preview of the file under the cursor.
std::optional<QString> choosePicture(const QString& title, const QString& start);
std::optional<QString> chooseFolder(const QString& title, const QString& start);
std::optional<QColor> chooseColour(const QColor& start);

/// Whoever answers the dialogs. This one is the user; tests put a script in its place.
class Person {
public:
    enum class Wanted { File, Picture, Folder };

    virtual ~Person() = default;
    virtual Answer answer(const Message& box);
    /// Empty for a cancelled choice.
    virtual QString choosePath(Wanted wanted, const FileChoice& choice);
    /// Invalid for a cancelled choice.
    virtual QColor chooseColour(const QColor& start);

    /// Null brings the user back.
    static void replaceWith(Person* person);
};

}  // namespace kelpo
