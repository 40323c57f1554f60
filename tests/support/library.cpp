#include "support/library.h"

#include "library/rights.h"
#include "library/users.h"
#include "platform/system/clock.h"

namespace kelpo::test {
namespace {

db::Params with(db::Params given, const db::Params& usual) {
    const db::Record named = db::Record::of(given);
    for (const auto& column : usual)
        if (!named.has(column.first)) given.push_back(column);
    return given;
}

db::Params openRow(const QString& document, const QString& reader) {
    return {{"nregistre", document}, {"dni", reader},      {"retornat", "No"}, {"prorrogat", "0"},
            {"max_prorrogues", "2"}, {"avismoros", false}, {"n_avis", "0"},    {"data_darrer_avis", today()}};
}

}  // namespace

void Library::addUser(const QString& code, const QString& password, const db::Params& columns) {
    QString oldForm = "x";
    for (const QChar character : password) oldForm += QString(character) + 'x';
    db::Params usual{{"codi", code}, {"nom", code + " Puig"}, {"password2", oldForm}};
    for (const RightDescription& each : allRights()) usual.emplace_back(each.right.column, true);
    db::insert("Seguretat.db", with(columns, usual));
    addDefaultPreferences(code);
    update("Personalitzacio.db", {{"data_comp_ini", today()}}, "codi=" + db::quoted(code));
}

QString Library::addReader(const QString& surnames, const QString& name, const db::Params& columns) {
    const db::Params row = with(columns, {{"dni", QString::asprintf("%010d", ++readers_)},
                                          {"cognoms", surnames},
                                          {"nom", name},
                                          {"dnaixement", QDate(1980, 6, 15)},
                                          {"categoria", "Adult"},
                                          {"adreça1", "Carrer Major, 1"},
                                          {"codipostal", "08500"},
                                          {"poblacio", "Vic"},
                                          {"dataalta", today().addDays(-100)},
                                          {"datasancio", today().addDays(-100)},
                                          {"datarenova", today().addYears(1)},
                                          {"deshabilit", false},
                                          {"publicitat", false},
                                          {"avisrenova", false},
                                          {"segonnom", false},
                                          {"segonadres", false}});
    db::insert("Lectors.db", row);
    return db::Record::of(row)["dni"].text();
}

QString Library::addDocument(const QString& title, const db::Params& columns) {
    const QString given =
        db::Record::of(with(columns, {{"nregistre", QString::asprintf("LLI%06d", ++documents_)}}))["nregistre"].text();
    db::insert("Documents.db", with(columns, {{"nregistre", given},
                                              {"serie", given.left(3)},
                                              {"numero", given.mid(3).toInt()},
                                              {"titol", title},
                                              {"suport", "Llibre"},
                                              {"disponibilitat", "Préstec"},
                                              {"dataalta", today().addDays(-100)},
                                              {"revisio", false}}));
    return given;
}

int Library::lend(const QString& document, const QString& reader, const db::Params& columns) {
    return db::insert("Prestecs.db", with(with(columns, {{"datapreste", today()}, {"dataretorn", today().addDays(21)}}),
                                          openRow(document, reader)));
}

int Library::reserve(const QString& document, const QString& reader, const db::Params& columns) {
    return db::insert("Prestecs.db", with(with(columns, {{"datareserv", today()}}), openRow(document, reader)));
}

void Library::addService(const QString& name, int minutes) {
    db::insert("Serveis.db", {{"nomservei", name},
                              {"durada", minutes},
                              {"grup", "A"},
                              {"data", today()},
                              {"hora_inici", "0:00:00"},
                              {"hora_final", "0:00:00"},
                              {"queda", 0},
                              {"avis1", false},
                              {"avis2", false}});
}

void Library::update(const QString& table, const db::Params& columns, const QString& condition) {
    for (const auto& [column, value] : columns)
        db::execute("UPDATE " + db::quoted(table) + " SET [" + column + "]=:value WHERE " + condition,
                    {{"value", value}});
}

int Library::count(const QString& table, const QString& condition) const {
    return db::scalar("SELECT COUNT(*) FROM " + db::quoted(table) + " WHERE " + condition).integer();
}

db::Record Library::reader(const QString& card) const {
    return db::first("SELECT * FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
}

db::Record Library::document(const QString& number) const {
    return db::first("SELECT * FROM 'Documents.db' WHERE nregistre=:number", {{"number", number}});
}

db::Record Library::loan(int autoindex) const {
    return db::first("SELECT * FROM 'Prestecs.db' WHERE autoindex=:loan", {{"loan", autoindex}});
}

}  // namespace kelpo::test
