#include "upgrade/upgrade_test.h"

#include <iostream>

#include "platform/forms/kit.h"
#include "platform/printing/printer.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "schema/new_library.h"
#include "schema/schema.h"
#include "support/database_place.h"
#include "support/tools.h"
#include "support/window.h"
#include "upgrade/Unit_actualitzacions_automatiques.h"
#include "upgrade/Unit_actualitzador.h"
#include "upgrade/upgrade_program.h"

namespace kelpo::test {

OldInstallation::OldInstallation() {
    Person::replaceWith(this);
    setClock({QDate(2025, 3, 10), QTime(10, 0)});
    copyFolder(installationFolder(), applicationFolder());
    QFile::remove(applicationFolder() + "/alias.template");
    makeFolder(dataFolder());
    Alias alias = Alias::read(installationFolder() + "/alias.template");
    alias.set("data_folder", dataFolder());
    alias.set("data_password", "clau de l'actualització");
    // On the server engine the new database goes to an empty database of the test server.
    if (const QString server = newPlace(dataFolder(), alias["data_password"]).server; !server.isEmpty())
        alias.set("data_server", server);
    alias.writeNew(aliasFile());
}

OldInstallation::~OldInstallation() {
    db::close();
    Person::replaceWith(nullptr);
    setClock({});
    for (const QString& box : expected_) ADD_FAILURE() << "this box never came: " << box.toStdString();
}

Answer OldInstallation::answer(const Message& box) {
    boxes << box.text;
    if (expected_.isEmpty() || !box.text.contains(expected_.front()))
        ADD_FAILURE() << "unexpected box: " << box.text.toStdString();
    else
        expected_.pop_front();
    return box.preset;
}

namespace {

std::string placeOf(const QRect& window) {
    return QString("%1x%2 at %3,%4")
        .arg(window.width())
        .arg(window.height())
        .arg(window.x())
        .arg(window.y())
        .toStdString();
}

}  // namespace

void OldInstallation::upgrade(std::optional<int> offer) {
    {
        UpgradeProgram program(aliasFile());
        bool ended = false;
        program.ended.connect(&program.screen, [&] { ended = true; });
        Printer::instance().wrotePdf.connect(&program.screen, [this](const QString& file) { printed << file; });
        program.screen.show();
        program.start();
        settle();
        const QRect opened = form_actualitzador ? form_actualitzador->geometry() : QRect();
        bool seen = false, left = false;
        for (int tick = 0; tick < 400 && !ended; ++tick) {
            Timer::advance(400);
            settle();
            // Halfway, the window shows a heading, a step and the log.
            if (!seen && form_actualitzador && form_actualitzador->run.PasActual > 150) {
                seen = true;
                Window(form_actualitzador).shot();
            }
            // Once over, the log stays until the librarian leaves it.
            if (form_actualitzador && !left && Window(form_actualitzador).isEnabled("BtnSortir")) {
                left = true;
                EXPECT_FALSE(form_actualitzacions_automatiques) << "the offer covers the log";
                Window window(form_actualitzador);
                endNotice = window.text("Label6");
                // Nor the log's lines nor the note under them move the window.
                EXPECT_EQ(placeOf(form_actualitzador->geometry()), placeOf(opened));
                window.shot("end").click("BtnSortir");
                settle();
            }
            if (form_actualitzacions_automatiques && !offered) {
                offered = true;
                Window window(form_actualitzacions_automatiques);
                window.shot();
                if (offer)
                    window.type("CSpinEdit1", QString::number(*offer)).click("BitBtn1");
                else
                    window.click("BitBtn2");
                settle();
            }
        }
        log = program.log;
        if (const QString shots = qEnvironmentVariable("KELPO_SHOTS"); !shots.isEmpty() && !printed.isEmpty())
            runTool("pdftoppm", {"-png", "-r", "80", "-singlefile", printed.last(), shots + "/print-receipt"});
        remade = program.remade;
        if (qEnvironmentVariableIsSet("DEBUG_UPGRADE"))
            std::cerr << log.join('\n').toStdString() << "\n ended=" << ended << '\n';
        EXPECT_TRUE(ended) << "the program did not end";
    }
    QCoreApplication::processEvents();
    if (hasLibrary()) db::open(libraryPlace(Alias::read(aliasFile())));
}

void OldInstallation::forgetLibrary() {
    db::close();
    const db::Place place = libraryPlace(Alias::read(aliasFile()));
    if (place.isFile()) {
        QFile::remove(db::fileIn(place.folder));
        return;
    }
    try {
        db::open(place);
    } catch (const db::Error&) {
        return;
    }
    for (int build : oldBuilds())
        for (const OldTableAt& table : tablesAt(build))
            if (db::hasTable(table.name)) db::execute("DROP TABLE " + db::quoted(table.name));
    // And those that only the upgrade's end makes.
    for (const TableDefinition& table : schema())
        if (db::hasTable(table.name)) db::execute("DROP TABLE " + db::quoted(table.name));
    db::close();
}

bool OldInstallation::hasLibrary() const {
    const db::Place place = libraryPlace(Alias::read(aliasFile()));
    if (place.isFile()) return QFileInfo::exists(db::fileIn(place.folder));
    try {
        db::open(place);
    } catch (const db::Error&) {
        return false;
    }
    const bool library = db::hasTable("Installacio.db");
    db::close();
    return library;
}

namespace {

QString describe(const db::ColumnDef& column) {
    QString type;
    switch (column.type) {
        case db::Type::Flag: type = "BOOLEAN"; break;
        case db::Type::Integer: type = column.automatic ? "AUTOINC" : "INTEGER"; break;
        case db::Type::Number: type = "NUMERIC"; break;
        case db::Type::Date: type = "DATE"; break;
        case db::Type::Time: type = "TIME"; break;
        default: type = column.size ? QString("CHAR(%1)").arg(column.size) : "MEMO";
    }
    return column.name.toCaseFolded() + ' ' + type;
}

}  // namespace

QStringList storedColumns(const QString& table) {
    QStringList columns;
    for (const db::ColumnDef& column : db::columnsOf(table)) columns << describe(column);
    return columns;
}

QStringList todaysColumns(const QString& table) {
    static const QHash<QString, QString> types{{"SMALLINT", "INTEGER"}, {"BLOB(240,1)", "MEMO"}};
    QStringList columns;
    for (const TableDefinition& each : schema())
        if (each.name == table)
            for (const auto& [name, type] : each.columns)
                columns << name.toCaseFolded() + ' ' + types.value(type, type);
    return columns;
}

}  // namespace kelpo::test
