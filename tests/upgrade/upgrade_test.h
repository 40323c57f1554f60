#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/database/database.h"
#include "platform/forms/dialogs.h"
#include "upgrade/old_builds.h"

namespace kelpo::test {

/// An application folder whose data folder holds an old installation's tables, and the upgrade program run on it as
/// the librarian would, with its timer paced by the test. Every box must be expected.
class OldInstallation : public testing::Test, private Person {
protected:
    OldInstallation();
    ~OldInstallation() override;

    QString dataFolder() const { return folder_.filePath("Kelpo/Dades"); }
    QString applicationFolder() const { return folder_.filePath("Kelpo"); }
    QString aliasFile() const { return otherAlias_.isEmpty() ? folder_.filePath("alias.conf") : otherAlias_; }
    /// For a library that the setup made elsewhere.
    void useAlias(const QString& file) { otherAlias_ = file; }

    /// Runs the upgrade program to its end and leaves its database open for the checks. `offer` answers the offer
    /// to search for new versions, when it comes: the days, or nothing for "No activar".
    void upgrade(std::optional<int> offer = {});
    void expectBox(const QString& text) { expected_.push_back(text); }
    /// Whether the alias file's place holds a library's database.
    bool hasLibrary() const;
    /// Removes the new database, for another run from the old folder.
    void forgetLibrary();

    QStringList log;
    /// The tables that the final step put in today's form.
    QStringList remade;
    QStringList boxes;
    QStringList printed;
    bool offered = false;
    /// What the window said under its log when the run was over.
    QString endNotice;

private:
    Answer answer(const Message& box) override;

    QTemporaryDir folder_;
    QString otherAlias_;
    QStringList expected_;
};

/// The columns of a table as the engine keeps them, one text each: "nom CHAR(50)".
QStringList storedColumns(const QString& table);
/// The same for a table of today's schema.
QStringList todaysColumns(const QString& table);

}  // namespace kelpo::test
