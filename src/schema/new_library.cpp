#include "schema/new_library.h"

#include <QDir>

#include "platform/base/outline.h"
#include "platform/database/database.h"
#include "platform/system/alias.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/secrets.h"
#include "schema/build.h"
#include "schema/schema.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

/// Every flag that is not named starts off.
db::Params withOtherFlagsOff(const QString& table, db::Params row) {
    const db::Record named = db::Record::of(row);
    for (const db::ColumnDef& column : db::columnsOf(table))
        if (column.type == db::Type::Flag && !named.has(column.name)) row.emplace_back(column.name, false);
    return row;
}

void addSettings(const QString& folder) {
    // clang-format off
    db::Params row{
        {"path", folder}, {"path2", folder}, {"nom_biblioteca", "Biblioteca"},
        {"capçalera", "\\Anagrames\\Capcalera.png"}, {"puntllibre", "\\Anagrames\\Punt_de_llibre.png"},
        {"anvers", "\\Anagrames\\Carnet_anvers.png"}, {"revers", "\\Anagrames\\Carnet_revers.png"},
        {"cdu", "\\Dades\\Arbrecdu2.txt"}, {"q_jpg", 50}, {"foto_dir_br", folder + "/Fotos/"},
        {"foto_dir_ar_provisional", folder + "/Fotos_ar/"}, {"foto_dir_ar_definitiu", folder + "/Fotos_ar/"},
        {"diesreserv", 3}, {"diescaduca", 15}, {"carnet_cad", 2}, {"mida_lectors_caducats", 5},
        {"diesfelici", 3}, {"felicitats", today()}, {"midaestadi", 10}, {"ranquings", 365}, {"ranquing_compara", -7},
        {"ndescriptors", 5}, {"historial_consultes", 10}, {"sobres_a", 40}, {"sobres_b", 40},
        {"titolgran", 90}, {"titolpetit", 48}, {"titolcolor", 0}, {"colorteixellprestec", 0},
        {"colorteixellconsulta", 0x0000C0}, {"colorteixellreduit", 0xA04000}, {"colorteixellcapsetmana", 0x007000},
        {"hora_inici_cp", QTime(15, 0)}, {"hora_final_cp", QTime(21, 0)},
        {"diespreprorroga", 0}, {"horaprorroga", QTime(15, 0)},
        {"n_cartes_reclamacio", 3}, {"primera_carta_reclamacio", 7}, {"segones_cartes_reclamacio", 15},
        {"passar_a_moros", 60}, {"duplicats_min", 20}, {"duplicats_max", 40},
        {"factor_san", 1}, {"ofset_sancio", 0}, {"ofset_sancio_cp", 0}, {"sancio_min", 1}, {"sancio_max", 1000},
        {"copia_seguretat", 0}, {"copia_seguretat2", 1}, {"copia_seguretat_alter", 1}, {"copia_seguretat_data", today()},
        {"data_versio", today()}, {"dies_versio", 15}, {"e_correu_port", 25}, {"preavis_serveis", 5},
    };
    for (const char* on : {
        "autocontr1", "autocontr2", "autocontr3", "autocontr4", "autocontr5", "autocontr6", "autocontr7", "autocontr8",
        "autocontr9", "autocont10", "autocont11", "autocont12", "autocont13", "autocontrol16", "autocontrol17",
        "m2_sortir", "m2_consultes", "m2_la_meva_fitxa", "m2_que_llegir", "m2_cartes",
        "fdiumenge", "anular_res", "utilitzar_reserves", "reservaprorroga", "sancionar",
        "limit_impresio_consultes", "pre_fitxa_volum", "pre_consultes"})
        row.emplace_back(on, true);
    // clang-format on
    db::insert("Configuracio.db", withOtherFlagsOff("Configuracio.db", row));
}

void addCategoriesAndSupports() {
    struct Category {
        const char* name;
        int mostDocuments;
        db::Value youngest, oldest;
    };
    const Category categories[] = {
        {"Infantil", 4, 0, 13}, {"Juvenil", 6, 14, 17}, {"Adult", 8, 18, 120}, {"Entitat", 30}};
    for (const auto& [name, mostDocuments, youngest, oldest] : categories) {
        db::Params row{{"categoria", name},         {"maximvolums", mostDocuments}, {"per_edad", !oldest.isBlank()},
                       {"edad_inferior", youngest}, {"edad_superior", oldest},      {"enviar_felicitacio", false}};
        row.insert(row.end(), starterTemplates().begin(), starterTemplates().end());
        db::insert("Categories.db", row);
    }

    struct Support {
        const char *name, *series, *module;
        int days;
    };
    const Support supports[] = {{"Llibre", "LLI", "Biblioteca", 21}, {"Còmic", "COM", "Biblioteca", 21},
                                {"DVD", "DVD", "Filmoteca", 7},      {"CD", "MUS", "Discoteca", 7},
                                {"Revista", "REV", "Emeroteca", 7},  {"Mapa", "MAP", "Cartoteca", 14},
                                {"Fotografia", "FOT", "Fototeca", 7}};
    for (const auto& [name, series, module, days] : supports) {
        db::insert("SuportSerie.db", {{"suport", name}, {"serie", series}, {"modul", module}});
        db::execute(
            "INSERT INTO 'Prestabilitat.db' SELECT categoria, :suport, maximvolums, :days, 3, 2, :days, 1, 3 FROM 'Categories.db'",
            {{"suport", name}, {"days", days}});
    }
}

/// In the tree that we ship, each caption begins with its code.
void addClasses(const Outline& classes, const QString& parentPath = {}) {
    for (const auto& [caption, divisions] : classes) {
        db::insert("Cdu.dbf", {{"path", parentPath + caption}, {"cdu", caption.section(' ', 0, 0)}});
        addClasses(divisions, parentPath + caption + '/');
    }
}

/// A window's help page is named after it.
void addHelpTopics(const QString& folder) {
    for (const QFileInfo& page : QDir(folder + "/Ajuda html").entryInfoList({"form_*.html"}))
        db::insert("Ajuda.db", {{"form", page.completeBaseName()}, {"ajuda", page.fileName()}});
}

void addFirstRows(const QString& folder) {
    addSettings(folder);
    db::insert("Installacio.db", {{"c", currentBuild}, {"d", currentBuildDate}});
    db::insert("Lectors.db", withOtherFlagsOff("Lectors.db", {{"dni", anonymousReader}, {"deshabilit", true}}));
    const QDate christmas(today().year(), 12, 25);
    db::insert("Festius_anuals.db", {{"data", christmas.addYears(christmas < today())}});
    addCategoriesAndSupports();
    addClasses(readOutline(readTextFile(installationFolder() + "/Dades/Arbrecdu2.txt")));
    addHelpTopics(folder);
}

}  // namespace

const db::Params& starterTemplates() {
    static const db::Params templates{{"doc_felicitacio", "\\Documents\\Catala\\Felicitacio.rtf"},
                                      {"doc_retorn_de_prestecs", "\\Documents\\Catala\\Retorn de prestecs.rtf"},
                                      {"doc_canvi_de_categoria", "\\Documents\\Catala\\Canvi categoria.rtf"},
                                      {"doc_avis_carnet_caducat", "\\Documents\\Catala\\Avis de carnet caducat.rtf"},
                                      {"e_doc_felicitacio", "\\E_Documents\\E-Felicitacio.rtf"},
                                      {"e_doc_retorn_de_prestecs", "\\E_Documents\\E-Retorn de prestecs.rtf"},
                                      {"e_doc_canvi_de_categoria", "\\E_Documents\\E-Canvi categoria.rtf"},
                                      {"e_doc_avis_carnet_caducat", "\\E_Documents\\E-Avis de carnet caducat.rtf"},
                                      {"e_doc_avis_de_reserva", "\\E_Documents\\E-Avis de reserva.rtf"}};
    return templates;
}

db::Place libraryPlace(const Alias& alias) {
    // Without it the data would be looked for, or made, wherever the program was started.
    if (alias["data_folder"].isEmpty())
        throw Error(QString("L'arxiu %1 no diu on són les dades de la biblioteca: li falta la línia «data_folder = », "
                            "amb la carpeta de les dades.")
                        .arg(alias.file()));
    return {resolvePath(alias["data_folder"]), alias["data_password"], alias["data_server"],
            alias["data_server_password"], alias["data_server_account"]};
}

Alias makeApplicationFolder(const QString& folder, const QString& aliasFile, const QString& server) {
    const QString data = folder + "/Dades";
    // A library on a server has a data folder too, for its pictures.
    for (const QString& existing : {data, aliasFile})
        if (QFileInfo::exists(existing))
            throw Error(QString("Ja hi ha una biblioteca: %1 existeix, i no s'ha tocat.").arg(existing));

    Alias alias = Alias::read(installationFolder() + "/alias.template");
    alias.set("data_folder", data);
    // Each library has secrets of its own.
    alias.set("data_password", newPassword(32));
    alias.set("master_password", newPassword(12));
    if (!server.isEmpty()) alias.set("data_server", server);
    alias.set(sealingKeyLine, newSealingKey());
    const db::Place where = libraryPlace(alias);
    if (!where.isFile()) db::create(where);
    copyFolder(installationFolder(), folder);
    QFile::remove(folder + "/alias.template");
    for (const char* subfolder : {"/Dades", "/Fotos", "/Fotos_ar"}) makeFolder(folder + subfolder);
    return alias;
}

void createLibrary(const QString& place, const QString& aliasFile, const std::function<void()>& fill,
                   const QString& server) {
    const QString folder = QDir::cleanPath(QDir(place).absolutePath()), data = folder + "/Dades";
    const Alias alias = makeApplicationFolder(folder, aliasFile, server);
    const db::Place where = libraryPlace(alias);
    if (where.isFile()) db::create(where);
    try {
        db::transaction([&] {
            for (const TableDefinition& table : schema()) createTable(table);
            addFirstRows(folder);
            if (fill) fill();
            // Much faster now than row by row.
            for (const TableDefinition& table : schema()) createIndexes(table);
        });
        // Rows that came in whole keep their secrets sealed, as every later write does.
        if (fill) sealClearSettings(alias[sealingKeyLine]);
        alias.writeNew(aliasFile);
    } catch (...) {
        db::close();
        if (server.isEmpty()) QFile::remove(db::fileIn(data));
        throw;
    }
}

}  // namespace kelpo
