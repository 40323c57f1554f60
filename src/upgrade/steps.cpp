// The steps of the upgrade, build by build. Each runs its statements in order; the first that fails ends the step,
// and what ran before it stays done. Where the old programs wrote one row at a time, one statement does it now.

#include "upgrade/steps.h"

#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "schema/build.h"
#include "upgrade/catalogue_migration.h"
#include "upgrade/step_run.h"

namespace kelpo {
namespace {

using Work = std::function<void(StepRun&)>;
using enum StepFailure::Form;

void run(const QString& statement, const db::Params& params = {}) {
    db::execute(statement, params);
}

/// A step that only runs statements.
Work statements(const QStringList& list) {
    return [list](StepRun&) {
        for (const QString& statement : list) run(statement);
    };
}

/// Adds flags to a table and sets them all to one value.
Work addFlags(const QString& table, const QStringList& flags, const QString& value) {
    QStringList adds, sets;
    for (const QString& flag : flags) {
        adds << "ADD " + flag + " BOOLEAN";
        sets << flag + '=' + value;
    }
    return statements(
        {"ALTER TABLE '" + table + "' " + adds.join(", "), "UPDATE '" + table + "' SET " + sets.join(", ")});
}

/// The settings' application folder, as the old paths begin with it.
QString applicationPath() {
    return db::scalar("SELECT path FROM 'Configuracio.db'").text();
}

/// Copies the names of an old list into a new one keyed by name: each name once, and a name longer than the key is
/// left out with a warning. Blank names are not names.
void copyNames(StepRun& upgrade, int step, const QString& from, const QString& column, const QString& to, int width) {
    const QStringList names =
        db::texts("SELECT DISTINCT " + column + " FROM '" + from + "' WHERE " + column + " IS NOT NULL");
    db::transaction([&] {
        for (const QString& name : names) {
            if (name.size() > width) {
                upgrade.log(QString("AVIS(%1) El nom «%2» no cap a l'arxiu '%3' i no s'hi ha copiat")
                                .arg(step, 3, 10, QChar('0'))
                                .arg(name, to));
                continue;
            }
            try {
                db::Transaction row;
                db::insert(to, {{"nom", name}});
                row.commit();
            } catch (const db::Error& error) {
                if (error.kind != db::Error::DuplicateKey) throw;
            }
        }
    });
}

/// A list of names with its key, made anew.
void createList(const QString& table, int width = 50, const QString& column = "nom") {
    run(QString("CREATE TABLE '%1' (%2 CHAR(%3), PRIMARY KEY (%2))").arg(table, column).arg(width));
}

/// Drops an old table once its names are copied; only that failing is a warning of its own.
void dropCopied(int step, const QString& table, const QString& avisFile) {
    try {
        run("DROP TABLE '" + table + "'");
    } catch (const db::Error&) {
        throw StepEnded{failureLines(step, {Avis, avisFile})};
    }
}

/// A stored path that begins with the application folder loses it, keeping its leading "\".
std::optional<QString> relative(const QString& stored, const QString& folder) {
    if (folder.isEmpty() || !stored.startsWith(folder)) return {};
    return stored.mid(folder.size());
}

/// The settings' own paths become relative, one column a step.
Work relativeSetting(const QString& column) {
    return [column](StepRun&) {
        const db::Record settings = db::first("SELECT path, " + column + " FROM 'Configuracio.db'");
        if (const auto rest = relative(settings[column].text(), settings["path"].text()))
            run("UPDATE 'Configuracio.db' SET " + column + "=:rest", {{"rest", *rest}});
    };
}

/// Likewise for one template of each category.
Work relativeTemplate(const QString& column) {
    return [column](StepRun&) {
        const QString folder = applicationPath();
        db::transaction([&] {
            for (const db::Record& category : db::all("SELECT categoria, " + column + " FROM 'Categories.db'"))
                if (const auto rest = relative(category[column].text(), folder))
                    run("UPDATE 'Categories.db' SET " + column + "=:rest WHERE categoria=:categoria",
                        {{"rest", *rest}, {"categoria", category["categoria"]}});
        });
    };
}

/// The rows whose path column begins with the folder, for a statement per changed row rather than per row.
QString beginsWith(const QString& column) {
    return column + " LIKE :prefix";
}

QString likePrefix(const QString& folder) {
    return QString(folder).replace('%', '_') + '%';
}

void statistics64(StepRun& upgrade) {
    const db::Record old = db::first("SELECT data, totalprestecs FROM 'Estadistiques.db'");
    const int total = old ? old["totalprestecs"].integer() : 0;
    const QDate day = old ? old["data"].date() : today();
    run("DROP TABLE 'Estadistiques.db'");
    run("CREATE TABLE 'Estadistiques.db' (data DATE, consultes INTEGER, reserves INTEGER, prestecs INTEGER, "
        "devolucions INTEGER, en_prestec INTEGER, no_retornats INTEGER, morosos INTEGER, acumulat_prestecs INTEGER, "
        "lectors_registrats INTEGER, lectors_nous INTEGER, documents_registrats INTEGER, docs_consulta INTEGER, "
        "docs_prestec INTEGER, docs_prestec_r INTEGER, docs_cap_setmana INTEGER, docs_baixa INTEGER)");
    db::insert("Estadistiques.db", {{"data", day.addDays(-1)}, {"acumulat_prestecs", total}});
    upgrade.notify(
        "NOTA: Les dades estadístiques es restauraran completamet en accedir per primera vegada al "
        "'Menú / Eines / Estadistiques /Dades generals'");
}

void agenda154(StepRun& upgrade) try {
    const QString columns =
        "autoindex AUTOINC, Data DATE, Hora TIME, Hora_activa BOOLEAN, activitat CHAR(255), "
        "hora_alarma TIME, alarma_activa BOOLEAN, fet CHAR(2), codi CHAR(10)";
    const QString kept = "data, hora, hora_activa, activitat, hora_alarma, alarma_activa, fet, codi";
    run("CREATE TABLE 'Agendatemp.db' (" + columns + ')');
    upgrade.showKey("index");
    // Only an agenda of the old form, keyed by `index`, is copied; the new form has none.
    db::columnsOf("Agenda.db").indexOf("index");
    run("INSERT INTO 'Agendatemp.db' (" + kept +
            ") SELECT data, COALESCE(hora, :midnight), hora_activa, activitat, "
            "COALESCE(hora_alarma, :midnight), alarma_activa, fet, codi FROM 'Agenda.db' ORDER BY [index]",
        {{"midnight", QTime(0, 0)}});
    run("DROP TABLE 'Agenda.db'");
    run("CREATE TABLE 'Agenda.db' (" + columns + ')');
    run("INSERT INTO 'Agenda.db' (" + kept + ") SELECT " + kept + " FROM 'Agendatemp.db' ORDER BY autoindex");
    run("DROP TABLE 'Agendatemp.db'");
    upgrade.showKey({});
} catch (const std::exception&) {
    upgrade.showKey({});
    throw StepEnded{failureLines(154, {Err, "Agenda.db"}) << "        o no s'ha pogut corregir l'error 144"};
}

/// Widens a column of the documents through a second one, which holds the values meanwhile.
Work widenDocuments(const QString& column, const QString& holder, int characters, const QStringList& captions) {
    return [=](StepRun& upgrade) {
        upgrade.showCaption(captions[0]);
        run(QString("ALTER TABLE 'Documents.db' ADD %1 CHAR(%2)").arg(holder).arg(holder == "isbn2" ? 15 : characters));
        upgrade.showCaption("Documents...Traspasant dades");
        run(QString("UPDATE 'Documents.db' SET %1=%2 WHERE %2 IS NOT NULL").arg(holder, column));
        upgrade.showCaption(captions[1]);
        run(QString("ALTER TABLE 'Documents.db' DROP %1, ADD %1 CHAR(%2)").arg(column).arg(characters));
        upgrade.showCaption("Documents...Traspasant dades");
        run(QString("UPDATE 'Documents.db' SET %1=%2 WHERE %2 IS NOT NULL").arg(column, holder));
        upgrade.showCaption(captions[2]);
        run(QString("ALTER TABLE 'Documents.db' DROP %1").arg(holder));
    };
}

void documentPictograms180(StepRun& upgrade) try {
    const QString folder = applicationPath();
    if (folder.isEmpty()) return;
    const db::Params prefix{{"prefix", likePrefix(folder)}};
    const db::Records documents =
        db::all("SELECT nregistre, p_teixell, p_teixell2, p_teixell3 FROM 'Documents.db' WHERE " +
                    beginsWith("p_teixell") + " OR " + beginsWith("p_teixell2") + " OR " + beginsWith("p_teixell3"),
                prefix);
    db::transaction([&] {
        int done = 0;
        for (const db::Record& document : documents) {
            upgrade.showKey(document["nregistre"].text());
            db::Params values{{"nregistre", document["nregistre"]}};
            for (const char* column : {"p_teixell", "p_teixell2", "p_teixell3"})
                values.emplace_back(column,
                                    relative(document[column].text(), folder).value_or(document[column].text()));
            run("UPDATE 'Documents.db' SET p_teixell=:p_teixell, p_teixell2=:p_teixell2, p_teixell3=:p_teixell3 "
                "WHERE nregistre=:nregistre",
                values);
            upgrade.showRows(++done, int(documents.size()));
        }
    });
    upgrade.showRows(0, 0);
    upgrade.showKey({});
} catch (const std::exception&) {
    upgrade.showRows(0, 0);
    upgrade.showKey({});
    throw StepEnded{failureLines(180, {Err, "Documents.db"})
                    << "          Aquest error es molt llarg de solucionar manualment. Consulteu l'arxiu de "
                       "darreres novetats."
                    << "          Envieu-nos un correu electrònic explicant el problema per solucionar-ho de "
                       "manera automàtica."
                    << QString(10, ' ') + upgrade.supportAddress + '.'};
}

// clang-format off
const std::vector<WorkStep> steps = {
    // Build 3200, which only a full run reaches.
    {25, "Cartes al director...", {Silent}, statements({
        "CREATE TABLE 'cartesdirector.db' (autoindex AUTOINC, data DATE, titol CHAR(50), text BLOB(240,1), "
        "esperaresposta BOOLEAN, dni CHAR(10), llegida BOOLEAN, contestada BOOLEAN)"})},
    {26, "Seguretat...", {Err, "Seguretat.db"}, statements({
        "ALTER TABLE 'Seguretat.db' ADD publicacionsperiodiques BOOLEAN, ADD controldenodevolucions BOOLEAN, "
        "ADD pantallespublicitaries BOOLEAN, ADD comprovadordedocuments BOOLEAN, ADD thesaurus BOOLEAN, "
        "ADD bustiacartesaldirector BOOLEAN, ADD sollicitudsadquisicions BOOLEAN, DROP quellegir",
        "UPDATE 'Seguretat.db' SET publicacionsperiodiques=false, controldenodevolucions=false, "
        "pantallespublicitaries=false, comprovadordedocuments=false, thesaurus=false, bustiacartesaldirector=false, "
        "sollicitudsadquisicions=false"})},
    {27, "Personalització...", {Err, "Personalització.db"}, [](StepRun&) {
        run("ALTER TABLE 'Personalitzacio.db' ADD data_comp_ini DATE");
        run("UPDATE 'Personalitzacio.db' SET data_comp_ini=:ahir", {{"ahir", today().addDays(-1)}});
    }},
    {28, "Configuració...", {Err, "Configuració.db"}, [](StepRun&) {
        run("ALTER TABLE 'Configuracio.db' ADD Fdilluns BOOLEAN, ADD Fdimarts BOOLEAN, ADD Fdimecres BOOLEAN, "
            "ADD Fdijous BOOLEAN, ADD Fdivendres BOOLEAN, ADD Fdissabte BOOLEAN, ADD Fdiumenge BOOLEAN");
        const db::Record closed = db::first("SELECT festius, festius2 FROM 'Configuracio.db'");
        const auto isClosed = [&](int weekday) {
            return closed["festius"].integer() == weekday || closed["festius2"].integer() == weekday;
        };
        run("UPDATE 'Configuracio.db' SET fdiumenge=:f1, fdilluns=:f2, fdimarts=:f3, fdimecres=:f4, fdijous=:f5, "
            "fdivendres=:f6, fdissabte=:f7",
            {{"f1", isClosed(1)}, {"f2", isClosed(2)}, {"f3", isClosed(3)}, {"f4", isClosed(4)}, {"f5", isClosed(5)},
             {"f6", isClosed(6)}, {"f7", isClosed(7)}});
    }},
    {29, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' DROP festius, DROP festius2"})},
    {30, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' DROP ñdatacoini, DROP autocerca, DROP autoregist, DROP autolector, "
        "DROP autopreste, DROP autodevolu, DROP autoagenda"})},
    {31, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD M2_sortir BOOLEAN, ADD M2_consultes BOOLEAN, ADD M2_la_meva_fitxa BOOLEAN, "
        "ADD M2_que_llegir BOOLEAN, ADD M2_sollicitud BOOLEAN, ADD M2_cartes BOOLEAN",
        "UPDATE 'Configuracio.db' SET M2_sortir=true, M2_consultes=true, M2_la_meva_fitxa=true, M2_que_llegir=true, "
        "M2_sollicitud=false, M2_cartes=true"})},
    {32, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD Dia_inici_cp CHAR(9), ADD Hora_inici_cp TIME, ADD Dia_final_cp CHAR(9), "
        "ADD Hora_final_cp TIME, ADD Festiu_cp BOOLEAN, ADD Laborable_cp BOOLEAN",
        "UPDATE 'Configuracio.db' SET hora_inici_cp='15:00:00', hora_final_cp='21:00:00'"})},
    {33, "Configuració...", {Err, "Configuració.db"}, addFlags("Configuracio.db", {"Prorrogar_reservats", "Sancionats_reservar"}, "false")},
    {34, "Configuració...", {Err, "Configuració.db"}, addFlags("Configuracio.db", {"Autocont13", "Autocont14"}, "false")},
    {35, "Festius...", {Err, "Festius_anuals.db"}, statements({
        "CREATE TABLE 'Festius_anuals.db' (data DATE, PRIMARY KEY (data))",
        "INSERT INTO 'Festius_anuals.db' (data) VALUES ('12/25/2006')"})},
    {36, "Consultes...", {Err, "Cerques_consultes.db"}, statements({
        "CREATE TABLE 'Cerques_consultes.db' (Text CHAR(50), Cerca CHAR(255), Nombre CHAR(18))"})},
    {37, "Documents...", {Err, "Llibres.dbf"}, statements({"ALTER TABLE 'Llibres.dbf' ADD Biblioteca CHAR(25)"})},
    {38, "Préstecs...", {Err, "Préstecs.db"}, statements({"ALTER TABLE 'Prestecs.db' ADD Max_prorrogues CHAR(2)"})},
    {39, "Préstecs...", {Err, "Préstecs.db"}, statements({
        "UPDATE 'Prestecs.db' SET prorrogat='1' WHERE prorrogat='Si'",
        "UPDATE 'Prestecs.db' SET prorrogat='0' WHERE prorrogat='No'"})},
    {40, "Lectors...", {Err, "Lectors.db"}, statements({"ALTER TABLE 'Lectors.db' ADD Bibliotecari CHAR(25)"})},
    {41, "Convertint la taula de documents...", {Err, "Llibres.dbf"}, statements({
        "ALTER TABLE 'Llibres.dbf' ADD TEMP CHAR(6)",
        "UPDATE 'Llibres.dbf' SET TEMP=CAST(ncollecció AS CHAR(6))",
        "ALTER TABLE 'Llibres.dbf' DROP ncollecció, ADD NCOLLECCIÓ CHAR(6)",
        "UPDATE 'Llibres.dbf' SET ncollecció=TEMP",
        "ALTER TABLE 'Llibres.dbf' DROP TEMP"})},
    {42, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"Gestio_serveis"}, "false")},
    {43, "Pictogrames...", {Silent}, statements({
        "ALTER TABLE 'Llibres.dbf' ADD P_Teixell CHAR(254), ADD P_Teixell2 CHAR(254), ADD P_Teixell3 CHAR(254)"})},
    {44, "Personalizació...", {Err, "Personalització.db"}, addFlags("Personalitzacio.db", {"Pre_cartesdirector"}, "true")},
    {45, "Que llegir...", {Err, "Quellegir.db"}, statements({"CREATE TABLE 'Quellegir.db' (Nregistre CHAR(20), Nombre INTEGER)"})},

    // Build 3209.
    {48, "Resultats inventaris...", {Err, "Resultats_inventaris.db"}, statements({
        "ALTER TABLE 'Resultats_inventaris.db' ADD Signatura CHAR(25)"})},

    // Build 3312.
    {50, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD Sobres_a INTEGER, ADD Sobres_b INTEGER",
        "UPDATE 'Configuracio.db' SET Sobres_a='40', Sobres_b='40'"})},
    {51, "Configuració...", {Err, "Configuració.db"}, statements({"ALTER TABLE 'Configuracio.db' ADD Signatura CHAR(25)"})},
    {52, "Configuració...", {Err, "Configuració.db"}, [](StepRun&) {
        run("ALTER TABLE 'Configuracio.db' ADD n_cartes_reclamacio INTEGER, ADD primera_carta_reclamacio INTEGER, "
            "ADD segones_cartes_reclamacio INTEGER, ADD passar_a_moros INTEGER");
        const db::Record late = db::first("SELECT diesretard, retard2 FROM 'Configuracio.db'");
        run("UPDATE 'Configuracio.db' SET n_cartes_reclamacio=3, primera_carta_reclamacio=:primera, "
            "segones_cartes_reclamacio=:segones, passar_a_moros='60'",
            {{"primera", late["diesretard"].integer()},
             {"segones", late["retard2"].integer() - late["diesretard"].integer()}});
        run("ALTER TABLE 'Configuracio.db' DROP diesretard, DROP retard2, DROP retard3, DROP retard4");
    }},
    {53, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD recuperacio_nregistre BOOLEAN, ADD copia_seguretat INTEGER, "
        "ADD recuperacio_ncarnet BOOLEAN, ADD historial_consultes INTEGER, ADD avis_carnet_caducat BOOLEAN, "
        "ADD mida_lectors_caducats INTEGER",
        "UPDATE 'Configuracio.db' SET recuperacio_nregistre='False', copia_seguretat='0', recuperacio_ncarnet='False', "
        "historial_consultes=10, avis_carnet_caducat='False', mida_lectors_caducats=5"})},
    {54, "Resultats inventaris...", {Silent}, statements({
        "ALTER TABLE 'resultats_inventaris.db' ADD Signatura CHAR(25)"})},
    {55, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db",
        {"eliminar_documents", "eliminar_lectors", "eliminar_prestecs", "control_de_no_devolucions"}, "'False'")},
    {56, "Personalització...", {Err, "Personalització.db"}, addFlags("Personalitzacio.db", {"iniciar_agenda_amb_notes"}, "'False'")},
    {57, "Personalització...", {Err, "Personalització.db"}, statements({
        "ALTER TABLE 'Personalitzacio.db' ADD pictogrames_automatics BOOLEAN, ADD pre_novetats BOOLEAN, "
        "ADD no_esporgable_automatic BOOLEAN",
        "UPDATE 'Personalitzacio.db' SET pictogrames_automatics='False', pre_novetats='True', "
        "no_esporgable_automatic='False'"})},
    {58, "Personalització...", {Err, "Personalització.db"}, statements({
        "ALTER TABLE 'Personalitzacio.db' ADD iniciar_no_devolucions BOOLEAN, ADD pre_paraula_clau BOOLEAN, "
        "ADD pre_estadistiques_av BOOLEAN",
        "UPDATE 'Personalitzacio.db' SET iniciar_no_devolucions='False', pre_paraula_clau='True', "
        "pre_estadistiques_av='True'"})},
    {59, "Personalització...", {Err, "Personalització.db"}, statements({
        "ALTER TABLE 'Personalitzacio.db' ADD temp_reserva INTEGER", "UPDATE 'Personalitzacio.db' SET temp_reserva=5"})},
    {60, "No devolucions auxiliar...", {Err, "No_devolucions_auxiliar.db"}, statements({
        "CREATE TABLE 'No_devolucions_auxiliar.db' (autoindex AUTOINC, data_darrer_avis DATE, n_avis CHAR(2))"})},
    {61, "Categories...", {Err, "Categories.db"}, addFlags("Categories.db", {"enviar_felicitacio"}, "'False'")},
    {62, "Pictogrames...", {Err, "Pictogrames.db"}, statements({
        "CREATE TABLE 'Pictogrames.db' (signatura CHAR(20), path CHAR(255), exacta BOOLEAN)"})},
    {63, "Préstecs...", {Err, "Préstecs.db"}, statements({
        "ALTER TABLE 'Prestecs.db' ADD n_avis CHAR(1), ADD data_darrer_avis DATE",
        // The highest reminder wins, and a reservation's date over the loan's.
        "UPDATE 'Prestecs.db' SET n_avis=CASE WHEN avis3='True' THEN '3' WHEN avis2='True' THEN '2' "
        "WHEN avisat='True' THEN '1' WHEN avisat='False' THEN '0' END, "
        "data_darrer_avis=COALESCE(datareserv, datapreste)",
        "ALTER TABLE 'Prestecs.db' DROP avisat, DROP avis2, DROP avis3"})},
    {64, "Estadístiques...", {Err, "Estadístiques.db"}, statistics64},
    {65, "Registre de lectors...", {Err, "Lectors.db"}, statements({"ALTER TABLE 'Lectors.db' ADD paraula_clau CHAR(10)"})},
    {66, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"paraula_clau", "deshabilitar", "impressio_de_sobres"}, "'False'")},
    {67, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"controlreserves"}, "'False'")},
    {68, "Estadístiques avançades...", {Err, "Estadístiques_avançades.db"}, statements({
        "CREATE TABLE 'Estadistiques_avancades.db' (tipus_moviment CHAR(10), categoria CHAR(25), suport CHAR(20), "
        "dia_setmana CHAR(2), n_setmana CHAR(2), mes CHAR(11), bimestre CHAR(2), trimestre CHAR(2), "
        "quatrimestre CHAR(2), semestre CHAR(2), anys CHAR(4), data DATE)"})},
    {69, "Estadístiques...", {Err, "Estadistiquesauxiliar.db"}, statements({"DROP TABLE 'Estadistiquesauxiliar.db'"})},
    {70, "Documents...", {Err, "Llibres.dbf"}, addFlags("Llibres.dbf", {"no_esporga"}, "'False'")},

    // Build 3315.
    {72, "Novetats...", {Err, "Novetatsauxiliar.db"}, statements({
        "ALTER TABLE 'Novetatsauxiliar.db' ADD nregistre CHAR(9), DROP titol, DROP autor"})},

    // Build 3325.
    {74, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' DROP dia_inici_cp, DROP dia_final_cp, DROP festiu_cp, DROP laborable_cp, "
        "ADD autocontrol15 BOOLEAN, ADD data_versio DATE, ADD dies_versio INTEGER, ADD sancionar BOOLEAN, "
        "ADD preguntar_sancionar BOOLEAN, ADD ofset_sancio INTEGER, ADD ofset_sancio_cp INTEGER, "
        "ADD sancio_min INTEGER, ADD sancio_max INTEGER",
        "UPDATE 'Configuracio.db' SET autocontrol15='True', dies_versio=15, data_versio='12/19/2004', "
        "sancionar='True', preguntar_sancionar='False', ofset_sancio='0', ofset_sancio_cp='0', sancio_min='1', "
        "sancio_max='1000'"})},
    {75, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"cercar_versions"}, "'False'")},
    {installationDateStep, "Instal·lació...", {Err, "Instal·lació.db"}, statements({"ALTER TABLE 'Installacio.db' ADD d DATE"})},

    // Build 3408.
    {78, "Configuració...", {Err, "Configuració.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD utilitzar_reserves BOOLEAN, ADD e_correu_host CHAR(25), "
        "ADD e_correu_autentificacio BOOLEAN, ADD e_correu_password CHAR(10), ADD e_correu_port INTEGER, "
        "ADD e_correu_id_usuari CHAR(25), ADD e_correu_adreça_remitent CHAR(50), ADD e_correu_nom_remitent CHAR(50), "
        "ADD e_correu_activat BOOLEAN, ADD duplicats_min INTEGER, ADD duplicats_max INTEGER, DROP smtp, DROP port, "
        "DROP idusuari, DROP e_remitent",
        "UPDATE 'Configuracio.db' SET utilitzar_reserves=true, e_correu_autentificacio=false, e_correu_port=25, "
        "e_correu_activat=false, duplicats_min='20', duplicats_max='40'"})},
    {79, "Agenda...", {Err, "Agenda.db"}, statements({"ALTER TABLE 'Agenda.db' ADD codi CHAR(10)"})},
    {80, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"avisos_als_lectors"}, "'False'")},
    {81, "Categories...", {Err, "Categories.db"}, [](StepRun&) {
        const QStringList columns{"doc_felicitacio", "doc_retorn_de_prestecs", "doc_canvi_de_categoria",
                                  "doc_avis_carnet_caducat", "e_doc_felicitacio", "e_doc_retorn_de_prestecs",
                                  "e_doc_canvi_de_categoria", "e_doc_avis_carnet_caducat", "e_doc_avis_de_reserva"};
        const QStringList files{"\\Documents\\Catala\\Felicitacio.rtf", "\\Documents\\Catala\\Retorn de prestecs.rtf",
                                "\\Documents\\Catala\\Canvi categoria.rtf",
                                "\\Documents\\Catala\\Avis de carnet caducat.rtf", "\\E_Documents\\E-Felicitacio.rtf",
                                "\\E_Documents\\E-Retorn de prestecs.rtf", "\\E_Documents\\E-Canvi categoria.rtf",
                                "\\E_Documents\\E-Avis de carnet caducat.rtf", "\\E_Documents\\E-Avis de reserva.rtf"};
        QStringList adds, sets;
        db::Params values;
        for (int i = 0; i < columns.size(); ++i) {
            adds << "ADD " + columns[i] + " CHAR(254)";
            sets << columns[i] + "=:t" + QString::number(i);
        }
        run("ALTER TABLE 'Categories.db' " + adds.join(", "));
        const QString folder = applicationPath();
        for (int i = 0; i < files.size(); ++i) values.emplace_back('t' + QString::number(i), folder + files[i]);
        run("UPDATE 'Categories.db' SET " + sets.join(", "), values);
    }},
    {82, "Duplicats...", {Err, "Duplicats.db"}, statements({"DELETE FROM 'Duplicats.db'"})},
    {83, "Estadístiques avançades...", {Err, "Estadístiques_avançades.db"}, statements({
        "ALTER TABLE 'Estadistiques_avancades.db' DROP categoria, ADD categories CHAR(25), DROP suport, "
        "ADD suports CHAR(20), DROP mes, ADD mesos CHAR(11), DROP bimestre, ADD bimestres CHAR(2), DROP trimestre, "
        "ADD trimestres CHAR(2), DROP quatrimestre, ADD quatrimestres CHAR(2), DROP semestre, ADD semestres CHAR(2)"})},

    // Build 3441: the catalogue moves from Llibres.dbf to Documents.db.
    {86, {}, {Silent}, migrateCatalogue},

    // Build 3480.
    {97, "Suport - Sèrie...", {Err, "SuportSerie.db"}, statements({
        "CREATE TABLE 'SuportSerie.db' (Suport CHAR(20), Serie CHAR(3), Modul CHAR(10))"})},
    // A document without a support counts as a book, as the next steps make it.
    {98, "Suport - Sèrie...", {Err, "SuportSerie.db"}, statements({
        "INSERT INTO 'SuportSerie.db' (suport, serie, modul) SELECT DISTINCT COALESCE(suport, 'Llibre'), serie, "
        "'Biblioteca' FROM 'Documents.db'"})},
    {99, "Préstecs...", {Err, "Préstecs.db"}, statements({"ALTER TABLE 'Prestecs.db' ADD suport CHAR(20)"})},
    {100, "Documents...", {Err, "Documents.db"}, statements({"UPDATE 'Documents.db' SET suport='Llibre' WHERE suport=''"})},
    {101, "Préstecs...", {Err, "Préstecs.db"}, statements({
        "UPDATE 'Prestecs.db' P SET suport=COALESCE((SELECT D.suport FROM 'Documents.db' D "
        "WHERE D.nregistre=P.nregistre), 'Llibre')"})},
    {102, "Documents...", {Err, "Documents.db"}, [](StepRun& upgrade) {
        upgrade.showKey("ncolleccio");
        const QStringList list{"ALTER TABLE 'Documents.db' ADD auxiliar CHAR(10)",
                               "UPDATE 'Documents.db' SET auxiliar=ncolleccio",
                               "ALTER TABLE 'Documents.db' DROP ncolleccio, ADD ncolleccio CHAR(12)",
                               "UPDATE 'Documents.db' SET ncolleccio=auxiliar",
                               "ALTER TABLE 'Documents.db' DROP auxiliar"};
        upgrade.showRows(0, 4);
        for (int i = 0; i < list.size(); ++i) {
            run(list[i]);
            upgrade.showRows(i < 4 ? i + 1 : 0, 4);
        }
        upgrade.showKey({});
    }},

    // Build 3481.
    {104, "No devolucions...", {Err, "No_devolucions_auxiliar.db"}, statements({
        "ALTER TABLE 'No_devolucions_auxiliar.db' DROP autoindex, ADD autoindex NUMERIC"})},

    // Build 3501.
    {108, "Configuració...", {Err, "Configuracio.db"}, [](StepRun&) {
        run("ALTER TABLE 'Configuracio.db' ADD Copia_seguretat2 INTEGER, ADD Copia_seguretat_data DATE, "
            "ADD Copia_seguretat_alter INTEGER");
        run("UPDATE 'Configuracio.db' SET Copia_seguretat2=1, Copia_seguretat_data=:avui, Copia_seguretat_alter=1",
            {{"avui", today()}});
    }},
    {109, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"Canvi_de_suport"}, "false")},

    // Build 3520.
    {111, "Documents...", {Err, "Documents.db"}, statements({
        "ALTER TABLE 'Documents.db' ADD p_foto_br CHAR(255), ADD p_foto_ar CHAR(255), ADD signatura2 CHAR(20), "
        "ADD signatura3 CHAR(20), ADD mides CHAR(10)"})},
    {112, "Configuració...", {Err, "Configuració.db"}, statements({"ALTER TABLE 'Configuracio.db' ADD foto_dir CHAR(255)"})},
    {113, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"fotografia"}, "false")},

    // Build 3534.
    {115, "Cerques...", {Err, "Cerques_consultes.db"}, statements({
        "DELETE FROM 'Cerques_consultes.db'",
        "ALTER TABLE 'Cerques_consultes.db' ADD cercafons CHAR(255), ADD textfons CHAR(20)"})},

    // Build 3542.
    {117, "Documents...", {Err, "Documents.db"}, statements({"ALTER TABLE 'Documents.db' ADD personatges CHAR(255)"})},
    {118, "Configuració...", {Err, "Configuracio.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD Q_jpg SMALLINT", "UPDATE 'Configuracio.db' SET Q_jpg='50'"})},

    // Build 3555.
    {120, "Documents...", {Err, "Documents.db"}, statements({
        "ALTER TABLE 'Documents.db' ADD duracio NUMERIC, ADD tipus_so CHAR(15), ADD color CHAR(13), "
        "ADD format CHAR(10), ADD clasificacio CHAR(16), ADD banda_sonora BOOLEAN, ADD com_es_va_fer BOOLEAN, "
        "ADD biografies BOOLEAN, ADD trailer BOOLEAN, ADD comentaris BOOLEAN, ADD subtitolacio BOOLEAN, "
        "ADD conservacio_neg CHAR(10), ADD conservacio_pos CHAR(10), ADD resolucio_ar CHAR(10), DROP mides"})},
    {121, "Autors...", {Err, "Autors.db"}, [](StepRun&) {
        run("CREATE TABLE 'Autors.db' (Nom CHAR(255), Categoria CHAR(3))");
        run("INSERT INTO 'Autors.db' (Nom, Categoria) SELECT nom, 'bib' FROM 'Autors.dbf'");
        run("DROP TABLE 'Autors.dbf'");
    }},

    // Build 3567: the lists of names, each keyed by the name.
    {123, "Col·leccions...", {Err, "Colleccio.db"}, [](StepRun& upgrade) {
        createList("Colleccio.db", 60, "Nom");
        copyNames(upgrade, 123, "Collecció.dbf", "collecció", "Colleccio.db", 60);
        run("DROP TABLE 'Collecció.dbf'");
    }},
    {124, "Autors...", {Err, "Autor.db"}, [](StepRun& upgrade) {
        createList("Autor.db");
        copyNames(upgrade, 124, "Autors.db", "nom", "Autor.db", 50);
        dropCopied(124, "Autors.db", "Autor.dbf");
    }},
    {125, "Documents...", {Err, "Documents.db"}, [](StepRun& upgrade) {
        run("ALTER TABLE 'Documents.db' ADD Autor CHAR(255)");
        upgrade.showKey("autors");
        run("UPDATE 'Documents.db' SET Autor=autors");
        upgrade.showKey({});
        run("ALTER TABLE 'Documents.db' DROP autors");
    }},
    {126, "Productor...", {Err, "Productor.db"}, [](StepRun&) { createList("Productor.db"); }},
    {127, "Fotògraf...", {Err, "Fotograf.db"}, [](StepRun&) { createList("Fotograf.db"); }},
    {128, "Director...", {Err, "Director.db"}, [](StepRun&) { createList("Director.db"); }},
    {129, "Actor...", {Err, "Actor.db"}, [](StepRun&) { createList("Actor.db"); }},
    {130, "Colleccio foto...", {Err, "Collecciofoto.db"}, [](StepRun&) { createList("Collecciofoto.db"); }},
    {131, "País...", {Err, "Pais.db"}, [](StepRun& upgrade) {
        createList("Pais.db");
        copyNames(upgrade, 131, "País.dbf", "país", "Pais.db", 50);
        run("DROP TABLE 'País.dbf'");
    }},
    {132, "Ciutat...", {Err, "Ciutat.db"}, [](StepRun& upgrade) {
        createList("Ciutat.db");
        copyNames(upgrade, 132, "Ciutats.db", "ciutats", "Ciutat.db", 50);
        run("DROP TABLE 'Ciutats.db'");
    }},
    {133, "Editorial...", {Err, "Editorial.db"}, [](StepRun& upgrade) {
        createList("Editorial.db");
        copyNames(upgrade, 133, "Editorial.dbf", "nom", "Editorial.db", 50);
        run("DROP TABLE 'Editorial.dbf'");
    }},
    {134, "Idioma...", {Err, "Idioma.dbf"}, [](StepRun& upgrade) {
        try {
            run("DROP TABLE 'Idioma.db'");
        } catch (const db::Error&) {
        }
        createList("Idioma.db");
        copyNames(upgrade, 134, "Idioma.DBF", "idioma", "Idioma.db", 50);
        run("DROP TABLE 'Idioma.DBF'");
    }},
    {135, "Cerques...", {Err, "Cerques_consultes.dbb"}, statements({"DELETE FROM 'Cerques_consultes.db'"})},
    {136, "Colleccio film...", {Err, "Collecciofilm.db"}, [](StepRun&) { createList("Collecciofilm.db"); }},
    {137, "Suport...", {Err, "Suport.dbf"}, statements({"DROP TABLE 'Suport.dbf'"})},
    {138, "Serie...", {Err, "Serie.dbf"}, statements({"DROP TABLE 'Serie.dbf'"})},
    {139, "Configuracio...", {Err, "Configuracio.db"}, statements({
        "ALTER TABLE 'Configuracio.db' DROP foto_dir, ADD foto_dir_BR CHAR(255), ADD foto_dir_AR_provisional CHAR(255), "
        "ADD foto_dir_AR_definitiu CHAR(255)",
        "UPDATE 'Configuracio.db' SET foto_dir_BR='C:\\Kelpo\\Fotos\\', foto_dir_AR_provisional='C:\\Kelpo\\Fotos_ar\\', "
        "foto_dir_AR_definitiu='D:\\'"})},
    {140, "Documents...", {Err, "Documents.db"}, statements({"ALTER TABLE 'Documents.db' DROP resolucio_ar"})},

    // Build 3574: a language list that step 134 left in its old form. Our engine refuses the old form of the change,
    // so where the list is already new nothing happens, as intended.
    {142, "Idioma...", {Silent}, [](StepRun& upgrade) {
        try {
            run("ALTER TABLE 'Idioma.db'\n(DROP idioma,\nADD nom CHAR(50),\nPRIMARY KEY (nom))");
        } catch (const db::Error&) {
            throw StepEnded{};
        }
        copyNames(upgrade, 142, "Idioma.DBF", "idioma", "Idioma.db", 50);
        run("DROP TABLE 'Idioma.DBF'");
        upgrade.log("(142) Correcció de l'error: (134)No s'ha pogut actualitzar l'arxiu 'Idioma.dbf'");
    }},

    // Build 3580: refused likewise; step 154 gives the agenda its new key.
    {144, "Agenda...", {Err, "Agenda.db"}, statements({"ALTER TABLE 'Agenda.db'\n(DROP index,\nADD autoindex AUTOINC"})},

    // Build 3582.
    {146, "Duplicats...", {Err, "Duplicats.db"}, statements({
        "UPDATE 'Duplicats.db' SET text='Reclamació de préstecs' WHERE text='Retorn de préstecs'"})},
    {147, "Duplicats...", {Err, "Duplicats.db"}, statements({"ALTER TABLE 'Duplicats.db' ADD reclamat CHAR(7)"})},
    {148, "Configuració...", {Err, "Configuracio.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD reservaprorroga BOOLEAN, ADD diespreprorroga INTEGER, ADD horaprorroga TIME",
        "UPDATE 'Configuracio.db' SET reservaprorroga='True', diespreprorroga=0, horaprorroga='15:00:00'"})},

    // Build 3585.
    {150, "Descriptors...", {Err, "Descriptors.db"}, statements({
        "CREATE TABLE 'Descriptors.db' (modul CHAR(10), principal CHAR(35), detall CHAR(35))"})},
    {151, "Descriptors...", {Err, "Descriptors.db"}, statements({
        "INSERT INTO 'Descriptors.db' (modul, principal, detall) SELECT 'Biblioteca', principal, detall "
        "FROM 'Descriptors.dbf'",
        "DROP TABLE 'Descriptors.dbf'"})},
    {152, "Descriptors...", {Silent}, [](StepRun&) {}},

    // Build 3586.
    {154, "Agenda...", {Err, "Agenda.db"}, agenda154},
    {155, "Configuració...", {Err, "Configuracio.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD ranquing_compara INTEGER", "UPDATE 'Configuracio.db' SET ranquing_compara='-7'"})},
    {156, "Ranquings...", {Err, "Ranquin_llibres.db"}, statements({
        "CREATE TABLE 'Ranquing_llibres.db' (titol CHAR(255), nombre INTEGER, nregistre CHAR(10), pos_anterior CHAR(5))"})},
    {157, "Ranquings...", {Err, "Ranquing llibres.dbf"}, statements({"DROP TABLE 'Ranquing llibres.dbf'"})},

    // Build 3600.
    {159, "Gestió de serveis...", {Err, "Serveis.db"}, statements({
        "CREATE TABLE 'Serveis.db' (autoindex INTEGER, nomservei CHAR(20), durada INTEGER, lector CHAR(50), "
        "hora_inici TIME, hora_final TIME, data DATE, queda INTEGER, avis1 BOOLEAN, avis2 BOOLEAN, dni CHAR(10))"})},
    {160, "Personalització...", {Err, "Personalitzacio.db"}, addFlags("Personalitzacio.db", {"Iniciar_serveis"}, "'False'")},
    {161, "Configuració...", {Err, "Configuració.db"}, addFlags("Configuracio.db", {"servei_nom"}, "'False'")},

    // Build 3611: the stored paths become relative to the application folder.
    {164, "Configuració...", {Warning, "Configuració.db"}, statements({
        "UPDATE 'Configuracio.db' SET path='C:\\Kelpo' WHERE path='C:\\Kelpo\\'"})},
    {165, "Configuració...", {Warning, "Configuració.db"}, relativeSetting("capçalera")},
    {166, "Configuració...", {Warning, "Configuració.db"}, relativeSetting("anvers")},
    {167, "Configuració...", {Warning, "Configuració.db"}, relativeSetting("revers")},
    {168, "Configuració...", {Warning, "Configuració.db"}, relativeSetting("cdu")},
    {169, "Configuració...", {Warning, "Configuració.db"}, relativeSetting("puntllibre")},
    {170, "Categories...", {Warning, "Categories.db"}, relativeTemplate("doc_felicitacio")},
    {171, "Categories...", {Warning, "Categories.db"}, relativeTemplate("doc_retorn_de_prestecs")},
    {172, "Categories...", {Warning, "Categories.db"}, relativeTemplate("doc_canvi_de_categoria")},
    {173, "Categories...", {Warning, "Categories.db"}, relativeTemplate("doc_avis_carnet_caducat")},
    {174, "Categories...", {Warning, "Categories.db"}, relativeTemplate("e_doc_felicitacio")},
    {175, "Categories...", {Warning, "Categories.db"}, relativeTemplate("e_doc_retorn_de_prestecs")},
    {176, "Categories...", {Warning, "Categories.db"}, relativeTemplate("e_doc_canvi_de_categoria")},
    {177, "Categories...", {Warning, "Categories.db"}, relativeTemplate("e_doc_avis_carnet_caducat")},
    {178, "Categories...", {Warning, "Categories.db"}, relativeTemplate("e_doc_avis_de_reserva")},
    {179, "...", {Silent}, [](StepRun& upgrade) {
        upgrade.log("NOTA:    Reviseu la configuració del programa. Seccions: programa, personalització i documents");
        upgrade.log("         Consulteu l'arxiu de darreres novetats");
    }},
    {180, "Documents/Pictogrames...", {Err, "Documents.db"}, documentPictograms180},

    // Build 3612.
    {182, "Pictogrames...", {Avis, "Pictogrames.db"}, [](StepRun&) {
        const QString folder = applicationPath();
        db::transaction([&] {
            for (const QString& path : db::texts("SELECT DISTINCT path FROM 'Pictogrames.db' WHERE path IS NOT NULL"))
                if (const auto rest = relative(path, folder))
                    run("UPDATE 'Pictogrames.db' SET path=:rest WHERE path=:path", {{"rest", *rest}, {"path", path}});
        });
    }},
    {183, "...", {Silent}, [](StepRun& upgrade) {
        upgrade.log("NOTA:    Reviseu la configuració del programa. Secció: Pictogrames");
        upgrade.log("         Consulteu l'arxiu de darreres novetats");
    }},

    // Build 3613: blank flags of the readers become false.
    {185, "Lectors...", {Err, "Lectors.db"}, statements({"UPDATE 'Lectors.db' SET segonadres=false WHERE segonadres IS NULL"})},
    {186, "Lectors...", {Err, "Lectors.db"}, statements({"UPDATE 'Lectors.db' SET segonnom=false WHERE segonnom IS NULL"})},
    {187, "Lectors...", {Err, "Lectors.db"}, statements({"UPDATE 'Lectors.db' SET publicitat=false WHERE publicitat IS NULL"})},
    {188, "Lectors...", {Err, "Lectors.db"}, statements({"UPDATE 'Lectors.db' SET avisrenova=false WHERE avisrenova IS NULL"})},
    {189, "Lectors...", {Err, "Lectors.db"}, statements({"UPDATE 'Lectors.db' SET deshabilit=false WHERE deshabilit IS NULL"})},

    // Build 3618.
    {192, "Configuració...", {Err, "Configuració.db"}, [](StepRun&) {
        const db::Value user = db::scalar("SELECT e_correu_id_usuari FROM 'Configuracio.db'");
        run("ALTER TABLE 'Configuracio.db' DROP e_correu_id_usuari, ADD e_correu_id_usuari CHAR(35)");
        run("UPDATE 'Configuracio.db' SET e_correu_id_usuari=:usuari", {{"usuari", user}});
    }},

    // Build 3622.
    {194, "Esporga...", {Err, "Esporga.db"}, statements({"CREATE TABLE 'Esporga.db' (nregistre CHAR(9))"})},

    // Build 3630.
    {196, "Agenda...", {Err, "Agenda.db"}, [](StepRun&) {
        QStringList adds{"ADD programacio INTEGER", "ADD cada INTEGER"}, sets{"programacio='0'", "cada='1'"};
        for (int month = 1; month <= 12; ++month) {
            adds << QString("ADD d%1 BOOLEAN").arg(month);
            sets << QString("d%1='False'").arg(month);
        }
        run("ALTER TABLE 'Agenda.db' " + adds.join(", "));
        run("UPDATE 'Agenda.db' SET " + sets.join(", "));
    }},
    // A date that stands twice is copied once.
    {197, "Festius...", {Err, "Festius.db"}, [](StepRun&) {
        run("CREATE TABLE 'Festius.db' (data DATE, PRIMARY KEY (data))");
        run("INSERT INTO 'Festius.db' (data) SELECT DISTINCT data FROM 'Festius.dbf' WHERE data IS NOT NULL");
        dropCopied(197, "Festius.dbf", "Festius.dbf");
    }},
    {198, "Etiquetes...", {Err, "Etiquetes.db"}, [](StepRun&) {
        run("CREATE TABLE 'Etiquetes.db' (nregistre CHAR(10), imp_nregistre BOOLEAN, imp_signatura BOOLEAN)");
        run("INSERT INTO 'Etiquetes.db' (nregistre, imp_nregistre, imp_signatura) SELECT numero, true, true "
            "FROM 'Etiquetes.dbf'");
        dropCopied(198, "Etiquetes.dbf", "Etiquetes.dbf");
    }},
    {199, "Serveis...", {Err, "Historial_serveis.db"}, statements({
        "CREATE TABLE 'Historial_serveis.db' (dni CHAR(10), data DATE, nomservei CHAR(20), grup CHAR(15), hora_inici TIME)"})},
    {200, "Serveis...", {Err, "Serveis.db"}, statements({
        "ALTER TABLE 'Serveis.db' ADD grup CHAR(15)", "UPDATE 'Serveis.db' SET grup='A'"})},
    {201, "Configuracio...", {Err, "Configuracio.db"}, statements({
        "ALTER TABLE 'Configuracio.db' ADD autocontrol16 BOOLEAN, ADD preavis_serveis INTEGER, ADD sancions_serveis BOOLEAN",
        "UPDATE 'Configuracio.db' SET Autocontrol16='False', preavis_serveis='5', sancions_serveis='False'"})},
    {202, "Carnets...", {Avis, "Carnets.dbf"}, statements({"DROP TABLE 'Carnets.dbf'"})},
    // The old catalogue goes only once it has reached the new one.
    {203, "Llibres...", {Avis, "Llibres.dbf"}, [](StepRun& upgrade) {
        if (upgrade.failed.contains(86) || !db::hasTable("Documents.db")) throw StepEnded{failureLines(203, {Avis, "Llibres.dbf"})};
        run("DROP TABLE 'Llibres.dbf'");
    }},
    {204, "Estadístiques...", {Avis, "Estadistiques.dbf"}, statements({"DROP TABLE 'Estadistiques.dbf'"})},

    // Build 3631.
    {206, "Serveis...", {Err, "Serveis.db"}, statements({
        "ALTER TABLE 'Serveis.db' DROP autoindex, ADD autoindex AUTOINC"})},

    // Build 3647.
    {208, "Estadístiques avançades...", {Err, "Estadístiques avançades.db"}, statements({
        "ALTER TABLE 'Estadistiques_avancades.db' ADD grup CHAR(15)"})},
    {209, "Seguretat...", {Err, "Seguretat.db"}, [](StepRun&) {
        if (db::columnsOf("Seguretat.db").find("publicacionsperiodiques") >= 0) return;
        run("ALTER TABLE 'Seguretat.db' ADD publicacionsperiodiques BOOLEAN");
        run("UPDATE 'Seguretat.db' SET publicacionsperiodiques='False'");
    }},
    {210, "Seguretat...", {Err, "Seguretat.db"}, addFlags("Seguretat.db", {"diari"}, "'False'")},
    {211, "Configuració...", {Err, "Configuracio.db"}, addFlags("Configuracio.db", {"autocontrol17"}, "'False'")},
    {212, "Publicacions periòdiques...", {Err, "Publicacions periodiques.db"}, [](StepRun&) {
        QString months;
        for (int month = 1; month <= 12; ++month) months += QString("d%1 BOOLEAN, ").arg(month);
        run("CREATE TABLE 'Publicacions_periodiques.db' (isbn CHAR(10), titol CHAR(255), editorial CHAR(255), "
            "nregistre_referencia CHAR(9), distribuidor CHAR(20), contacta CHAR(30), adreca1 CHAR(45), "
            "adreca2 CHAR(45), cp CHAR(5), poblacio CHAR(25), provincia CHAR(20), pais CHAR(20), telefon1 INTEGER, "
            "telefon2 INTEGER, fax INTEGER, e_correu CHAR(50), web CHAR(50), cada INTEGER, programacio INTEGER, " +
            months + "data_prevista DATE, marge_dies INTEGER, disponibilitat_act CHAR(14), "
            "disponibilitat_ant CHAR(14), PRIMARY KEY (isbn))");
    }},

    // Build 3650: the ISBN grows from 15 to 17 characters.
    {214, "Documents...", {Err, "Documents.db"}, widenDocuments("isbn", "isbn2", 17, {
        "Documents...Crean arxiu auxiliar", "Documents...Crean ISBN13", "Documents...Eliminant ISBN10"})},
    // Build 3654: the shelf signature grows from 20 to 30.
    {217, "Documents...", {Err, "Documents.db"}, widenDocuments("signatura", "signatura30", 30, {
        "Documents...Crean arxiu auxiliar signatura30", "Documents...Crean signatura", "Documents...Eliminant signatura30"})},

    // Build 3682.
    {219, "Personalització...", {Err, "Persoanlitacio.db"}, addFlags("Personalitzacio.db", {"Pre_notesiavisos"}, "'False'")},
    {220, "Configuració...", {Err, "Configuracio.db"}, addFlags("Configuracio.db", {"Bar_code_protec"}, "'False'")},

    // Build 3691.
    {222, {}, {Err, "Personalitzacio.db"}, statements({
        "UPDATE 'Personalitzacio.db' SET temporitzador=0 WHERE temporitzador_automatic='False'",
        "ALTER TABLE 'Personalitzacio.db' DROP temporitzador_automatic"})},
};

const std::map<int, int> headings{
    {24, 3200}, {47, 3209}, {49, 3312}, {71, 3315}, {73, 3325}, {77, 3408}, {85, 3441}, {94, 3443}, {95, 3480},
    {103, 3481}, {105, 3489}, {106, 3494}, {107, 3501}, {110, 3520}, {114, 3534}, {116, 3542}, {119, 3555},
    {122, 3567}, {141, 3574}, {143, 3580}, {145, 3582}, {149, 3585}, {153, 3586}, {158, 3600}, {162, 3605},
    {163, 3611}, {181, 3612}, {184, 3613}, {190, 3617}, {191, 3618}, {193, 3622}, {195, 3630}, {205, 3631},
    {207, 3647}, {213, 3650}, {215, 3653}, {216, 3654}, {218, 3682}, {221, 3691}, {223, currentBuild}};

const std::map<int, int> firstSteps{
    {3200, 47}, {3209, 49}, {3312, 71}, {3315, 73}, {3325, 77}, {3408, 85}, {3441, 94}, {3443, 95}, {3480, 103},
    {3481, 105}, {3489, 106}, {3494, 107}, {3501, 110}, {3520, 114}, {3534, 116}, {3542, 119}, {3555, 122},
    {3567, 141}, {3571, 143}, {3574, 143}, {3580, 145}, {3582, 149}, {3585, 153}, {3586, 158}, {3600, 162},
    {3605, 163}, {3611, 181}, {3612, 184}, {3613, 190}, {3617, 191}, {3618, 193}, {3622, 195}, {3630, 205},
    {3631, 207}, {3647, 213}, {3650, 215}, {3653, 216}, {3654, 218}, {3681, 221}, {3682, 221}, {3691, 223},
    {currentBuild, finalStep}};
// clang-format on

}  // namespace

const std::vector<WorkStep>& workSteps() {
    return steps;
}

const WorkStep* workStep(int number) {
    const auto found = std::ranges::find(steps, number, &WorkStep::number);
    return found == steps.end() ? nullptr : &*found;
}

const std::map<int, int>& versionHeadings() {
    return headings;
}

std::optional<int> firstStepFor(int build) {
    if (const auto found = firstSteps.find(build); found != firstSteps.end()) return found->second;
    return {};
}

QStringList failureLines(int number, const StepFailure& failure) {
    static const char* const forms[] = {"ERR", "AVIS", "AVÍS"};
    if (failure.form == Silent) return {};
    QStringList lines{QString("%1(%2) No s'ha pogut actualitzar l'arxiu '%3'")
                          .arg(forms[failure.form])
                          .arg(number, 3, 10, QChar('0'))
                          .arg(failure.file)};
    if (failure.form == Warning || (failure.form == Avis && number == 182)) lines << manualHint;
    return lines;
}

}  // namespace kelpo
