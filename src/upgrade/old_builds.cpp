#include "upgrade/old_builds.h"

#include <QDir>

#include "schema/build.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

constexpr int always = 0;

/// A column that today's schema lacks, or has in another form, and the builds that had it.
struct Former {
    QString table, column, type;
    int from, until;
    QString after;  ///< The column of today's that it followed; empty for the first.
};

// clang-format off
/// The build whose group of steps created each table; the others came with the installation.
const std::map<QString, int> created{
    {"Cartesdirector.db", 3200}, {"Festius_anuals.db", 3200}, {"Cerques_consultes.db", 3200}, {"Quellegir.db", 3200},
    {"No_devolucions_auxiliar.db", 3312}, {"Pictogrames.db", 3312}, {"Estadistiques_avancades.db", 3312},
    {"Documents.db", 3441}, {"SuportSerie.db", 3480}, {"Autor.db", 3567}, {"Productor.db", 3567},
    {"Fotograf.db", 3567}, {"Director.db", 3567}, {"Actor.db", 3567}, {"Collecciofoto.db", 3567}, {"Pais.db", 3567},
    {"Ciutat.db", 3567}, {"Editorial.db", 3567}, {"Idioma.db", 3567}, {"Collecciofilm.db", 3567},
    {"Colleccio.db", 3567}, {"Descriptors.db", 3585}, {"Ranquing_llibres.db", 3586}, {"Serveis.db", 3600},
    {"Esporga.db", 3622}, {"Festius.db", 3630}, {"Etiquetes.db", 3630}, {"Historial_serveis.db", 3630},
    {"Publicacions_periodiques.db", 3647},
    // Made by today's build on opening, and by the upgrade at its end: no old installation had it.
    {"Paraules_clau_errades.db", currentBuild + 1}};

/// The build whose steps added each column of today's schema to a table that existed before.
const std::vector<std::tuple<QString, QStringList, int>> added{
    {"Seguretat.db", {"publicacionsperiodiques", "controldenodevolucions", "pantallespublicitaries",
                      "comprovadordedocuments", "thesaurus", "bustiacartesaldirector", "sollicitudsadquisicions",
                      "Gestio_serveis"}, 3200},
    {"Seguretat.db", {"eliminar_documents", "eliminar_lectors", "eliminar_prestecs", "control_de_no_devolucions",
                      "paraula_clau", "deshabilitar", "impressio_de_sobres", "controlreserves"}, 3312},
    {"Seguretat.db", {"cercar_versions"}, 3325}, {"Seguretat.db", {"avisos_als_lectors"}, 3408},
    {"Seguretat.db", {"Canvi_de_suport"}, 3501}, {"Seguretat.db", {"fotografia"}, 3520}, {"Seguretat.db", {"diari"}, 3647},
    {"Personalitzacio.db", {"data_comp_ini", "Pre_cartesdirector"}, 3200},
    {"Personalitzacio.db", {"iniciar_agenda_amb_notes", "pictogrames_automatics", "pre_novetats",
                            "no_esporgable_automatic", "iniciar_no_devolucions", "pre_paraula_clau",
                            "pre_estadistiques_av", "temp_reserva"}, 3312},
    {"Personalitzacio.db", {"Iniciar_serveis"}, 3600}, {"Personalitzacio.db", {"Pre_notesiavisos"}, 3682},
    {"Configuracio.db", {"Fdilluns", "Fdimarts", "Fdimecres", "Fdijous", "Fdivendres", "Fdissabte", "Fdiumenge",
                         "M2_sortir", "M2_consultes", "M2_la_meva_fitxa", "M2_que_llegir", "M2_sollicitud", "M2_cartes",
                         "Hora_inici_cp", "Hora_final_cp", "Prorrogar_reservats", "Sancionats_reservar", "Autocont13",
                         "Autocont14"}, 3200},
    {"Configuracio.db", {"Sobres_a", "Sobres_b", "Signatura", "n_cartes_reclamacio", "primera_carta_reclamacio",
                         "segones_cartes_reclamacio", "passar_a_moros", "recuperacio_nregistre", "copia_seguretat",
                         "recuperacio_ncarnet", "historial_consultes", "avis_carnet_caducat",
                         "mida_lectors_caducats"}, 3312},
    {"Configuracio.db", {"autocontrol15", "data_versio", "dies_versio", "sancionar", "preguntar_sancionar",
                         "ofset_sancio", "ofset_sancio_cp", "sancio_min", "sancio_max"}, 3325},
    {"Configuracio.db", {"utilitzar_reserves", "e_correu_host", "e_correu_autentificacio", "e_correu_password",
                         "e_correu_port", "e_correu_adreça_remitent", "e_correu_nom_remitent", "e_correu_activat",
                         "duplicats_min", "duplicats_max"}, 3408},
    {"Configuracio.db", {"Copia_seguretat2", "Copia_seguretat_data", "Copia_seguretat_alter"}, 3501},
    {"Configuracio.db", {"Q_jpg"}, 3542},
    {"Configuracio.db", {"foto_dir_BR", "foto_dir_AR_provisional", "foto_dir_AR_definitiu"}, 3567},
    {"Configuracio.db", {"reservaprorroga", "diespreprorroga", "horaprorroga"}, 3582},
    {"Configuracio.db", {"ranquing_compara"}, 3586}, {"Configuracio.db", {"servei_nom"}, 3600},
    {"Configuracio.db", {"e_correu_id_usuari"}, 3618},
    {"Configuracio.db", {"autocontrol16", "preavis_serveis", "sancions_serveis"}, 3630},
    {"Configuracio.db", {"autocontrol17"}, 3647}, {"Configuracio.db", {"Bar_code_protec"}, 3682},
    {"Categories.db", {"enviar_felicitacio"}, 3312},
    {"Categories.db", {"doc_felicitacio", "doc_retorn_de_prestecs", "doc_canvi_de_categoria", "doc_avis_carnet_caducat",
                       "e_doc_felicitacio", "e_doc_retorn_de_prestecs", "e_doc_canvi_de_categoria",
                       "e_doc_avis_carnet_caducat", "e_doc_avis_de_reserva"}, 3408},
    {"Lectors.db", {"Bibliotecari"}, 3200}, {"Lectors.db", {"paraula_clau"}, 3312},
    {"Prestecs.db", {"Max_prorrogues"}, 3200}, {"Prestecs.db", {"n_avis", "data_darrer_avis"}, 3312},
    {"Prestecs.db", {"suport"}, 3480},
    {"Installacio.db", {"d"}, 3325}, {"Duplicats.db", {"reclamat"}, 3582},
    {"Resultats_inventaris.db", {"Signatura"}, 3209}, {"Novetatsauxiliar.db", {"nregistre"}, 3315},
    {"Agenda.db", {"codi"}, 3408}, {"Agenda.db", {"autoindex"}, 3586},
    {"Agenda.db", {"programacio", "cada", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10", "d11", "d12"}, 3630},
    {"Cerques_consultes.db", {"cercafons", "textfons"}, 3534},
    {"Estadistiques.db", {"consultes", "reserves", "prestecs", "devolucions", "en_prestec", "no_retornats", "morosos",
                          "acumulat_prestecs", "lectors_registrats", "lectors_nous", "documents_registrats",
                          "docs_consulta", "docs_prestec", "docs_prestec_r", "docs_cap_setmana", "docs_baixa"}, 3312},
    {"Estadistiques_avancades.db", {"categories", "suports", "mesos", "bimestres", "trimestres", "quatrimestres",
                                    "semestres"}, 3408},
    {"Estadistiques_avancades.db", {"grup"}, 3647},
    {"No_devolucions_auxiliar.db", {"autoindex"}, 3481},
    {"Serveis.db", {"grup"}, 3630}, {"Serveis.db", {"autoindex"}, 3631},
    {"Documents.db", {"ncolleccio"}, 3480},
    {"Documents.db", {"p_foto_br", "p_foto_ar", "signatura2", "signatura3"}, 3520},
    {"Documents.db", {"personatges"}, 3542},
    {"Documents.db", {"duracio", "tipus_so", "color", "format", "clasificacio", "banda_sonora", "com_es_va_fer",
                      "biografies", "trailer", "comentaris", "subtitolacio", "conservacio_neg", "conservacio_pos"}, 3555},
    {"Documents.db", {"Autor"}, 3567}, {"Documents.db", {"isbn"}, 3650}, {"Documents.db", {"signatura"}, 3654},
};

/// The columns that the steps dropped or replaced.
const std::vector<Former> formers{
    {"Seguretat.db", "quellegir", "BOOLEAN", always, 3200, "Web_del_programa"},
    {"Personalitzacio.db", "temporitzador_automatic", "BOOLEAN", always, 3691, "temporitzador"},
    {"Configuracio.db", "festius", "INTEGER", always, 3200, "pre_consultes"},
    {"Configuracio.db", "festius2", "INTEGER", always, 3200, "pre_consultes"},
    {"Configuracio.db", "ñdatacoini", "DATE", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autocerca", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autoregist", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autolector", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autopreste", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autodevolu", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "autoagenda", "BOOLEAN", always, 3200, "pre_consultes"},
    {"Configuracio.db", "diesretard", "INTEGER", always, 3312, "pre_consultes"},
    {"Configuracio.db", "retard2", "INTEGER", always, 3312, "pre_consultes"},
    {"Configuracio.db", "retard3", "INTEGER", always, 3312, "pre_consultes"},
    {"Configuracio.db", "retard4", "INTEGER", always, 3312, "pre_consultes"},
    {"Configuracio.db", "smtp", "CHAR(25)", always, 3408, "pre_consultes"},
    {"Configuracio.db", "port", "INTEGER", always, 3408, "pre_consultes"},
    {"Configuracio.db", "idusuari", "CHAR(25)", always, 3408, "pre_consultes"},
    {"Configuracio.db", "e_remitent", "CHAR(50)", always, 3408, "pre_consultes"},
    {"Configuracio.db", "Dia_inici_cp", "CHAR(9)", 3200, 3325, "M2_cartes"},
    {"Configuracio.db", "Dia_final_cp", "CHAR(9)", 3200, 3325, "Hora_inici_cp"},
    {"Configuracio.db", "Festiu_cp", "BOOLEAN", 3200, 3325, "Hora_final_cp"},
    {"Configuracio.db", "Laborable_cp", "BOOLEAN", 3200, 3325, "Hora_final_cp"},
    {"Configuracio.db", "e_correu_id_usuari", "CHAR(25)", 3408, 3618, "e_correu_port"},
    {"Configuracio.db", "foto_dir", "CHAR(255)", 3520, 3567, "Q_jpg"},
    {"Prestecs.db", "avisat", "BOOLEAN", always, 3312, "avismoros"},
    {"Prestecs.db", "avis2", "BOOLEAN", always, 3312, "avismoros"},
    {"Prestecs.db", "avis3", "BOOLEAN", always, 3312, "avismoros"},
    {"Novetatsauxiliar.db", "titol", "CHAR(255)", always, 3315, {}},
    {"Novetatsauxiliar.db", "autor", "CHAR(255)", always, 3315, {}},
    {"Agenda.db", "index", "AUTOINC", always, 3586, {}},
    {"Estadistiques.db", "totalprestecs", "INTEGER", always, 3312, "data"},
    {"Estadistiques_avancades.db", "categoria", "CHAR(25)", 3312, 3408, "tipus_moviment"},
    {"Estadistiques_avancades.db", "suport", "CHAR(20)", 3312, 3408, "tipus_moviment"},
    {"Estadistiques_avancades.db", "mes", "CHAR(11)", 3312, 3408, "n_setmana"},
    {"Estadistiques_avancades.db", "bimestre", "CHAR(2)", 3312, 3408, "n_setmana"},
    {"Estadistiques_avancades.db", "trimestre", "CHAR(2)", 3312, 3408, "n_setmana"},
    {"Estadistiques_avancades.db", "quatrimestre", "CHAR(2)", 3312, 3408, "n_setmana"},
    {"Estadistiques_avancades.db", "semestre", "CHAR(2)", 3312, 3408, "n_setmana"},
    {"No_devolucions_auxiliar.db", "autoindex", "AUTOINC", 3312, 3481, {}},
    {"Serveis.db", "autoindex", "INTEGER", 3600, 3631, {}},
    {"Documents.db", "autors", "CHAR(255)", 3441, 3567, "sub_titol2"},
    {"Documents.db", "signatura", "CHAR(20)", 3441, 3654, "cdu"},
    {"Documents.db", "isbn", "CHAR(15)", 3441, 3650, "revisio"},
    {"Documents.db", "ncolleccio", "CHAR(6)", 3441, 3480, "no_esporga"},
    {"Documents.db", "mides", "CHAR(10)", 3520, 3555, "signatura3"},
    {"Documents.db", "resolucio_ar", "CHAR(10)", 3555, 3567, "conservacio_pos"},
};

/// The columns that today's schema made wider than the old builds had them; the upgrade widens them at its end.
const std::vector<std::tuple<QString, QString, QString>> narrower{
    {"Seguretat.db", "password2", "CHAR(20)"}, {"Configuracio.db", "e_correu_host", "CHAR(25)"},
    {"Configuracio.db", "e_correu_password", "CHAR(10)"}, {"Configuracio.db", "e_correu_id_usuari", "CHAR(35)"},
    {"Cartesdirector.db", "titol", "CHAR(50)"}, {"Ranquing_llibres.db", "pos_anterior", "CHAR(5)"},
    {"Cerques_consultes.db", "Cerca", "CHAR(255)"}, {"Cerques_consultes.db", "Nombre", "CHAR(18)"},
    {"Cerques_consultes.db", "cercafons", "CHAR(255)"}, {"Cdu.dbf", "path", "CHAR(254)"},
    {"Estadistiques_avancades.db", "dia_setmana", "CHAR(2)"},
};

/// The tables that only old builds had.
const std::vector<std::tuple<OldTableAt, int, int>> oldTables{
    {{"Llibres.dbf", {{"nregistre", "CHAR(9)"}, {"serie", "CHAR(3)"}, {"numero", "INTEGER"}, {"títol", "CHAR(254)"},
                      {"sub_títol", "CHAR(254)"}, {"sub_titol2", "BLOB(240,1)"}, {"autors", "CHAR(254)"},
                      {"cdu", "CHAR(20)"}, {"signatura", "CHAR(20)"}, {"editorial", "CHAR(254)"},
                      {"collecció", "CHAR(70)"}, {"anys", "CHAR(10)"}, {"ciutat", "CHAR(30)"}, {"pais", "CHAR(30)"},
                      {"idioma", "CHAR(30)"}, {"descriptor", "CHAR(254)"}, {"notes", "BLOB(240,1)"},
                      {"donació", "CHAR(50)"}, {"dataalta", "DATE"}, {"databaixa", "DATE"},
                      {"disponibil", "CHAR(20)"}, {"suport", "CHAR(20)"}, {"revisio", "BOOLEAN"}, {"isbn", "CHAR(15)"}}},
     always, 3630},
    {{"Autors.dbf", {{"nom", "CHAR(50)"}}}, always, 3555},
    {{"Autors.db", {{"Nom", "CHAR(255)"}, {"Categoria", "CHAR(3)"}}}, 3555, 3567},
    {{"Collecció.dbf", {{"collecció", "CHAR(60)"}}}, always, 3567},
    {{"País.dbf", {{"país", "CHAR(50)"}}}, always, 3567},
    {{"Ciutats.db", {{"ciutats", "CHAR(50)"}}}, always, 3567},
    {{"Editorial.dbf", {{"nom", "CHAR(50)"}}}, always, 3567},
    {{"Idioma.DBF", {{"idioma", "CHAR(50)"}}}, always, 3567},
    {{"Suport.dbf", {{"suport", "CHAR(20)"}}}, always, 3567},
    {{"Serie.dbf", {{"serie", "CHAR(3)"}}}, always, 3567},
    {{"Descriptors.dbf", {{"principal", "CHAR(35)"}, {"detall", "CHAR(35)"}}}, always, 3585},
    {{"Ranquing llibres.dbf", {{"titol", "CHAR(254)"}, {"nombre", "INTEGER"}}}, always, 3586},
    {{"Festius.dbf", {{"data", "DATE"}}}, always, 3630},
    {{"Etiquetes.dbf", {{"numero", "CHAR(10)"}}}, always, 3630},
    {{"Carnets.dbf", {{"dni", "CHAR(10)"}}}, always, 3630},
    {{"Estadistiques.dbf", {{"data", "DATE"}}}, always, 3630},
    {{"Estadistiquesauxiliar.db", {{"data", "DATE"}}}, always, 3312},
};
// clang-format on

/// The old catalogue's columns that later builds of the old programs added to it.
std::vector<OldField> catalogueAt(int build, std::vector<OldField> fields) {
    if (build < 3200) {
        fields.push_back({"ncollecció", "INTEGER"});
        return fields;
    }
    fields.push_back({"biblioteca", "CHAR(25)"});
    fields.push_back({"ncollecció", "CHAR(6)"});
    for (const char* pictogram : {"p_teixell", "p_teixell2", "p_teixell3"}) fields.push_back({pictogram, "CHAR(254)"});
    if (build >= 3312) fields.push_back({"no_esporga", "BOOLEAN"});
    return fields;
}

int addedAt(const QString& table, const QString& column) {
    for (const auto& [name, columns, build] : added)
        if (name == table && columns.contains(column, Qt::CaseInsensitive)) return build;
    return always;
}

QString narrowed(const QString& table, const QString& column, const QString& type) {
    for (const auto& [name, field, old] : narrower)
        if (name == table && field.compare(column, Qt::CaseInsensitive) == 0) return old;
    return type;
}

}  // namespace

const std::vector<int>& oldBuilds() {
    static const std::vector<int> builds{0,    3200, 3209, 3312, 3315, 3325, 3408, 3441, 3443, 3480,        3481,
                                         3489, 3494, 3501, 3520, 3534, 3542, 3555, 3567, 3571, 3574,        3580,
                                         3582, 3585, 3586, 3600, 3605, 3611, 3612, 3613, 3617, 3618,        3622,
                                         3630, 3631, 3647, 3650, 3653, 3654, 3681, 3682, 3691, currentBuild};
    return builds;
}

std::vector<OldTableAt> tablesAt(int build) {
    // A build before 3200 is as a full run finds it: without the group of 3200. Builds 3571 and 3681 had the changes
    // of the next build already, which is why their runs skip those steps.
    const int at = build == 0 ? 3199 : build == 3571 ? 3574 : build == 3681 ? 3682 : build;
    std::vector<OldTableAt> tables;
    for (const TableDefinition& table : schema()) {
        if (created.contains(table.name) && created.at(table.name) > at) continue;
        OldTableAt old{table.name, {}, !table.key.isEmpty()};
        const auto formerAfter = [&](const QString& column) {
            for (const Former& former : formers)
                if (former.table == table.name && former.after.compare(column, Qt::CaseInsensitive) == 0 &&
                    former.from <= at && at < former.until)
                    old.fields.push_back({former.column, former.type});
        };
        formerAfter({});
        for (const auto& [column, type] : table.columns) {
            if (addedAt(table.name, column) <= at) old.fields.push_back({column, narrowed(table.name, column, type)});
            formerAfter(column);
        }
        tables.push_back(std::move(old));
    }
    for (const auto& [table, from, until] : oldTables) {
        if (from > at || at >= until) continue;
        OldTableAt old = table;
        if (old.name == "Llibres.dbf") old.fields = catalogueAt(at, old.fields);
        tables.push_back(std::move(old));
    }
    return tables;
}

// clang-format off
const std::vector<OldSampleRow>& oldSampleRows() {
    static const std::vector<OldSampleRow> rows{
        {"Installacio.db", {{"c", 0}, {"d", QDate(2006, 3, 1)}}},
        {"Configuracio.db", {
            {"path", "C:\\Kelpo\\"}, {"nom_biblioteca", "Biblioteca Municipal de Sant Joan"},
            {"capçalera", "C:\\Kelpo\\Anagrames\\logo.bmp"}, {"anvers", "D:\\Carnets\\anvers.bmp"},
            {"festius", 1}, {"festius2", 7}, {"diesretard", 7}, {"retard2", 21},
            {"autocontrol15", true}, {"dies_versio", 15}, {"e_correu_id_usuari", "biblioteca"},
            {"e_correu_host", "smtp.santjoan.cat"}, {"e_correu_password", "s3cret"}, {"diesreserv", 3},
            {"sancionar", true}}},
        {"Seguretat.db", {{"codi", "MERCE"}, {"nom", "Mercè Puig"}, {"password2", "xcxlxaxu"}, {"Prestecs", true},
                          {"Configuracio", true}}},
        {"Personalitzacio.db", {{"codi", "MERCE"}, {"temporitzador", 30}, {"temporitzador_automatic", false},
                                {"Pre_consultes", true}}},
        {"Categories.db", {{"categoria", "Adult"}, {"maximvolums", 8}, {"doc_felicitacio", "C:\\Kelpo\\Documents\\Catala\\Felicitacio.rtf"}}},
        {"Prestabilitat.db", {{"categoria", "Adult"}, {"suport", "Llibre"}, {"n_prestecs", 3}, {"n_dies", 21},
                              {"n_prorrogues", 2}, {"n_dies_prorroga", 14}}},
        {"Lectors.db", {{"DNI", "0000000000"}, {"DESHABILIT", true}}},
        {"Lectors.db", {{"DNI", "0000000001"}, {"COGNOMS", "Garcia Pàmies"}, {"NOM", "Núria"}, {"CATEGORIA", "Adult"},
                        {"DNAIXEMENT", QDate(1971, 4, 23)}, {"NOTES", "Prefereix novel·la històrica.\nTé dues filles."},
                        {"PUBLICITAT", true}}},
        {"Prestecs.db", {{"autoindex", 1}, {"nregistre", "LLI000001"}, {"dni", "0000000001"},
                         {"datapreste", QDate(2006, 2, 1)}, {"dataretorn", QDate(2006, 2, 22)}, {"retornat", "No"},
                         {"prorrogat", "Si"}, {"avisat", true}, {"avis2", true}, {"avis3", false}}},
        {"Prestecs.db", {{"autoindex", 2}, {"nregistre", "LLI000002"}, {"dni", "0000000001"},
                         {"datareserv", QDate(2006, 2, 10)}, {"retornat", "No"}, {"prorrogat", "No"}, {"avisat", false}}},
        {"Llibres.dbf", {{"nregistre", "LLI000001"}, {"serie", "LLI"}, {"numero", 1}, {"títol", "L'ombra del vent"},
                         {"autors", "Ruiz Zafón, Carlos"}, {"dataalta", QDate(2004, 5, 12)}, {"disponibil", "Préstec"},
                         {"suport", "Llibre"}, {"revisio", false}, {"notes", "Primera edició, tapa dura.\nDonat per l'autor."},
                         {"collecció", "Ficció"}, {"ncollecció", "12"}, {"isbn", "8408043641"}, {"signatura", "N RUI"}}},
        {"Llibres.dbf", {{"nregistre", "LLI000002"}, {"serie", "LLI"}, {"numero", 2}, {"títol", "Mecanoscrit (còpia)"},
                         {"dataalta", QDate(2005, 1, 3)}, {"databaixa", QDate(2005, 9, 1)}, {"disponibil", "Préstec"}}},
        {"Llibres.dbf", {{"nregistre", "LLI000002"}, {"serie", "LLI"}, {"numero", 2}, {"títol", "Mecanoscrit del segon origen"},
                         {"autors", "Pedrolo, Manuel de"}, {"disponibil", "Baixa"}, {"revisio", true}}},
        {"Llibres.dbf", {{"títol", "Registre sense número"}}},
        {"Documents.db", {{"nregistre", "LLI000001"}, {"serie", "LLI"}, {"numero", 1}, {"titol", "L'ombra del vent"},
                          {"autors", "Ruiz Zafón, Carlos"}, {"Autor", "Ruiz Zafón, Carlos"},
                          {"dataalta", QDate(2004, 5, 12)}, {"disponibilitat", "Préstec"}, {"suport", "Llibre"},
                          {"revisio", false}, {"notes", "Primera edició, tapa dura.\nDonat per l'autor."},
                          {"colleccio", "Ficció"}, {"ncolleccio", "12"}, {"isbn", "8408043641"}, {"signatura", "N RUI"},
                          {"p_teixell", "C:\\Kelpo\\Pictogrames\\novel·la.bmp"}}},
        {"Documents.db", {{"nregistre", "LLI000002"}, {"serie", "LLI"}, {"numero", 2}, {"titol", "Mecanoscrit (còpia)"},
                          {"dataalta", QDate(2005, 1, 3)}, {"disponibilitat", "Préstec"}, {"suport", "Llibre"},
                          {"revisio", false}}},
        {"Documents.db", {{"nregistre", "ERR000001"}, {"serie", "ERR"}, {"numero", 1},
                          {"titol", "Mecanoscrit del segon origen"}, {"autors", "Pedrolo, Manuel de"},
                          {"Autor", "Pedrolo, Manuel de"}, {"dataalta", QDate(2006, 3, 1)}, {"databaixa", QDate(1899, 12, 30)},
                          {"disponibilitat", "Baixa"}, {"suport", "Llibre"}, {"revisio", true}}},
        {"Autors.dbf", {{"nom", "Ruiz Zafón, Carlos"}}},
        {"Autors.dbf", {{"nom", "Ruiz Zafón, Carlos"}}},
        {"Autors.dbf", {{"nom", "Pedrolo, Manuel de"}}},
        {"Autors.db", {{"Nom", "Ruiz Zafón, Carlos"}, {"Categoria", "bib"}}},
        {"Autors.db", {{"Nom", "Pedrolo, Manuel de"}, {"Categoria", "bib"}}},
        {"Autor.db", {{"nom", "Pedrolo, Manuel de"}}},
        {"Autor.db", {{"nom", "Ruiz Zafón, Carlos"}}},
        {"Festius.dbf", {{"data", QDate(2006, 6, 24)}}},
        {"Festius.dbf", {{"data", QDate(2006, 6, 24)}}},
        {"Festius.dbf", {{"data", QDate(2006, 9, 11)}}},
        {"Festius.db", {{"data", QDate(2006, 6, 24)}}},
        {"Festius.db", {{"data", QDate(2006, 9, 11)}}},
        {"Festius_anuals.db", {{"data", QDate(2006, 12, 25)}}},
        {"Agenda.db", {{"index", 1}, {"autoindex", 1}, {"Data", QDate(2006, 3, 6)}, {"Hora", QTime(10, 30)},
                       {"Hora_activa", true}, {"activitat", "Reunió amb l'AMPA"}, {"fet", "No"}, {"codi", "MERCE"},
                       {"programacio", 0}, {"cada", 1}}},
        {"Estadistiques.db", {{"data", QDate(2006, 2, 28)}, {"totalprestecs", 4210}, {"acumulat_prestecs", 4210}}},
    };
    return rows;
}
// clang-format on

void writeOldFolder(const QString& folder, int build) {
    for (const OldTableAt& table : tablesAt(build)) {
        std::vector<OldRow> rows;
        for (const auto& [name, values] : oldSampleRows()) {
            if (name != table.name) continue;
            OldRow row;
            for (const OldField& field : table.fields) {
                const auto found = std::ranges::find_if(
                    values, [&](const auto& each) { return each.first.compare(field.name, Qt::CaseInsensitive) == 0; });
                row.push_back(found == values.end() ? db::Value() : found->second);
            }
            if (table.name == "Installacio.db") row[0] = build == 0 ? db::Value() : db::Value(build);
            rows.push_back(row);
        }
        if (table.name == "Installacio.db" && build == 0) rows.clear();
        old_files::writeOldTable(QDir(folder).filePath(table.name), table.fields, rows, table.keyed);
    }
}

}  // namespace kelpo
