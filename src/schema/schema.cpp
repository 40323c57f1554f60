#include "schema/schema.h"

#include "platform/database/database.h"
#include "schema/build.h"

namespace kelpo {
namespace {

const QString flag = "BOOLEAN", integer = "INTEGER", number = "NUMERIC", date = "DATE", hour = "TIME",
              memo = "BLOB(240,1)", autoinc = "AUTOINC";

QString text(int characters) {
    return QString("CHAR(%1)").arg(characters);
}

// clang-format off
const std::vector<TableDefinition> tables = {
    // The catalogue, the readers and circulation.
    {"Documents.db", {
        {"nregistre", text(9)}, {"serie", text(3)}, {"numero", integer}, {"titol", text(255)},
        {"sub_titol", text(255)}, {"sub_titol2", memo}, {"cdu", text(20)}, {"editorial", text(255)},
        {"colleccio", text(70)}, {"anys", text(10)}, {"ciutat", text(30)}, {"pais", text(30)},
        {"idioma", text(30)}, {"descriptors", text(255)}, {"notes", memo}, {"donacio", text(50)},
        {"dataalta", date}, {"databaixa", date}, {"disponibilitat", text(20)}, {"suport", text(20)},
        {"revisio", flag}, {"bibliotecari", text(25)}, {"p_teixell", text(255)}, {"p_teixell2", text(255)},
        {"p_teixell3", text(255)}, {"no_esporga", flag}, {"ncolleccio", text(12)}, {"p_foto_br", text(255)},
        {"p_foto_ar", text(255)}, {"signatura2", text(20)}, {"signatura3", text(20)}, {"personatges", text(255)},
        {"duracio", number}, {"tipus_so", text(15)}, {"color", text(13)}, {"format", text(10)},
        {"clasificacio", text(16)}, {"banda_sonora", flag}, {"com_es_va_fer", flag}, {"biografies", flag},
        {"trailer", flag}, {"comentaris", flag}, {"subtitolacio", flag}, {"conservacio_neg", text(10)},
        {"conservacio_pos", text(10)}, {"Autor", text(255)}, {"isbn", text(17)}, {"signatura", text(30)}
    }, "nregistre", {"serie, numero", "dataalta, disponibilitat", "suport, nregistre",
                     "UPPER(titol)", "UPPER(sub_titol)", "UPPER(sub_titol2)", "UPPER(autor)"}},
    {"Lectors.db", {
        {"DNI", text(10)}, {"COGNOMS", text(30)}, {"NOM", text(25)}, {"DNAIXEMENT", date}, {"CATEGORIA", text(25)},
        {"ADREÇA1", text(45)}, {"ADREÇA2", text(45)}, {"POBLACIO", text(25)}, {"CODIPOSTAL", text(5)},
        {"PROVINCIA", text(20)}, {"TELEFON1", number}, {"TELEFON2", number}, {"E_CORREU", text(40)},
        {"NOTES", memo}, {"DESHABILIT", flag}, {"DNI2", text(10)}, {"COGNOMS2", text(30)}, {"NOM2", text(25)},
        {"ADREÇA12", text(45)}, {"ADREÇA22", text(45)}, {"POBLACIO2", text(25)}, {"CODIPOSTA2", text(5)},
        {"PROVINCIA2", text(20)}, {"TELEFON12", number}, {"TELEFON22", number}, {"DATAALTA", date},
        {"DATASANCIO", date}, {"DATARENOVA", date}, {"PUBLICITAT", flag}, {"AVISRENOVA", flag}, {"SEGONNOM", flag},
        {"SEGONADRES", flag}, {"avisos", memo}, {"Bibliotecari", text(25)}, {"paraula_clau", text(255)}
    }, "DNI", {"COGNOMS", "CATEGORIA, DNI", "DATARENOVA"}},
    {"Prestecs.db", {
        {"autoindex", autoinc}, {"nregistre", text(9)}, {"dni", text(10)}, {"datapreste", date},
        {"dataretorn", date}, {"retornat", text(2)}, {"d_retornat", date}, {"datareserv", date},
        {"dataavisre", date}, {"dataconsulta", date}, {"prorrogat", text(2)}, {"avismoros", flag},
        {"Max_prorrogues", text(2)}, {"n_avis", text(1)}, {"data_darrer_avis", date}, {"suport", text(20)}
    }, {}, {"dni, retornat", "nregistre, retornat", "retornat, d_retornat", "datapreste, dni, nregistre",
            "dataconsulta, dni", "datareserv", "retornat, datapreste, datareserv, dataconsulta"}},
    {"Categories.db", {
        {"categoria", text(25)}, {"maximvolums", integer}, {"per_edad", flag}, {"edad_inferior", integer},
        {"edad_superior", integer}, {"enviar_felicitacio", flag}, {"doc_felicitacio", text(254)},
        {"doc_retorn_de_prestecs", text(254)}, {"doc_canvi_de_categoria", text(254)},
        {"doc_avis_carnet_caducat", text(254)}, {"e_doc_felicitacio", text(254)},
        {"e_doc_retorn_de_prestecs", text(254)}, {"e_doc_canvi_de_categoria", text(254)},
        {"e_doc_avis_carnet_caducat", text(254)}, {"e_doc_avis_de_reserva", text(254)}
    }, {}, {"categoria"}},
    {"Prestabilitat.db", {
        {"categoria", text(25)}, {"suport", text(20)}, {"n_prestecs", integer}, {"n_dies", integer},
        {"n_dies_reduit", integer}, {"n_prorrogues", integer}, {"n_dies_prorroga", integer},
        {"n_prorrogues_reduit", integer}, {"n_dies_prorroga_reduit", integer}
    }, {}, {"categoria, suport"}},
    {"SuportSerie.db", {{"Suport", text(20)}, {"Serie", text(3)}, {"Modul", text(10)}}},
    {"Reservesanulades.db", {{"nregistre", text(9)}}},
    {"No_devolucions_auxiliar.db", {{"data_darrer_avis", date}, {"n_avis", text(2)}, {"autoindex", number}}},
    // The list of copies reads its columns from the second index alone: `reclamat` lies after the letters.
    {"Duplicats.db", {
        {"autoindex", autoinc}, {"data", date}, {"dni", text(10)}, {"text", text(50)}, {"Carta1", memo},
        {"Carta2", memo}, {"reclamat", text(7)}
    }, {}, {"dni", "autoindex, data, dni, text, reclamat"}},
    {"Serveis.db", {
        {"nomservei", text(20)}, {"durada", integer}, {"lector", text(50)}, {"hora_inici", hour},
        {"hora_final", hour}, {"data", date}, {"queda", integer}, {"avis1", flag}, {"avis2", flag},
        {"dni", text(10)}, {"grup", text(15)}, {"autoindex", autoinc}
    }},
    {"Historial_serveis.db", {
        {"dni", text(10)}, {"data", date}, {"nomservei", text(20)}, {"grup", text(15)}, {"hora_inici", hour}
    }, {}, {"dni", "data"}},
    {"Etiquetes.db", {{"nregistre", text(10)}, {"imp_nregistre", flag}, {"imp_signatura", flag}}},
    {"Pictogrames.db", {{"signatura", text(20)}, {"path", text(255)}, {"exacta", flag}}},
    {"Disponibilitat_massiu.db", {
        {"Autoindex", autoinc}, {"Descriptors", text(255)}, {"N_disponibilitat", text(20)},
        {"Disponibilitat_anterior", text(20)}, {"Data_final", date}
    }},

    // Settings, users and bookkeeping.
    {"Configuracio.db", {
        {"path", text(255)}, {"path2", text(255)}, {"nom_biblioteca", text(100)}, {"capçalera", text(255)},
        {"anvers", text(255)}, {"revers", text(255)}, {"puntllibre", text(255)}, {"cdu", text(255)},
        {"autocontr1", flag}, {"autocontr2", flag}, {"autocontr3", flag}, {"autocontr4", flag},
        {"autocontr5", flag}, {"autocontr6", flag}, {"autocontr7", flag}, {"autocontr8", flag},
        {"autocontr9", flag}, {"autocont10", flag}, {"autocont11", flag}, {"autocont12", flag},
        {"anular_res", flag}, {"diesreserv", integer}, {"diescaduca", integer}, {"carnet_cad", integer},
        {"diesfelici", integer}, {"felicitats", date}, {"midaestadi", integer}, {"ranquings", integer},
        {"ndescriptors", integer}, {"factor_san", integer}, {"titolgran", integer}, {"titolpetit", integer},
        {"titolcolor", integer}, {"colorteixellconsulta", integer}, {"colorteixellprestec", integer},
        {"colorteixellreduit", integer}, {"colorteixellcapsetmana", integer}, {"inventarian", flag},
        {"datainventari", date}, {"limit_impresio_consultes", flag}, {"pre_fitxa_volum", flag},
        {"pre_consultes", flag}, {"Fdilluns", flag}, {"Fdimarts", flag}, {"Fdimecres", flag}, {"Fdijous", flag},
        {"Fdivendres", flag}, {"Fdissabte", flag}, {"Fdiumenge", flag}, {"M2_sortir", flag},
        {"M2_consultes", flag}, {"M2_la_meva_fitxa", flag}, {"M2_que_llegir", flag}, {"M2_sollicitud", flag},
        {"M2_cartes", flag}, {"Hora_inici_cp", hour}, {"Hora_final_cp", hour}, {"Prorrogar_reservats", flag},
        {"Sancionats_reservar", flag}, {"Autocont13", flag}, {"Autocont14", flag}, {"Sobres_a", integer},
        {"Sobres_b", integer}, {"Signatura", text(25)}, {"n_cartes_reclamacio", integer},
        {"primera_carta_reclamacio", integer}, {"segones_cartes_reclamacio", integer}, {"passar_a_moros", integer},
        {"recuperacio_nregistre", flag}, {"copia_seguretat", integer}, {"recuperacio_ncarnet", flag},
        {"historial_consultes", integer}, {"avis_carnet_caducat", flag}, {"mida_lectors_caducats", integer},
        {"autocontrol15", flag}, {"data_versio", date}, {"dies_versio", integer}, {"sancionar", flag},
        {"preguntar_sancionar", flag}, {"ofset_sancio", integer}, {"ofset_sancio_cp", integer},
        {"sancio_min", integer}, {"sancio_max", integer}, {"utilitzar_reserves", flag},
        {"e_correu_host", text(255)}, {"e_correu_autentificacio", flag}, {"e_correu_password", text(255)},
        {"e_correu_port", integer}, {"e_correu_adreça_remitent", text(50)}, {"e_correu_nom_remitent", text(50)},
        {"e_correu_activat", flag}, {"duplicats_min", integer}, {"duplicats_max", integer},
        {"Copia_seguretat2", integer}, {"Copia_seguretat_data", date}, {"Copia_seguretat_alter", integer},
        {"Q_jpg", integer}, {"foto_dir_BR", text(255)}, {"foto_dir_AR_provisional", text(255)},
        {"foto_dir_AR_definitiu", text(255)}, {"reservaprorroga", flag}, {"diespreprorroga", integer},
        {"horaprorroga", hour}, {"ranquing_compara", integer}, {"servei_nom", flag},
        {"e_correu_id_usuari", text(255)}, {"autocontrol16", flag}, {"preavis_serveis", integer},
        {"sancions_serveis", flag}, {"autocontrol17", flag}, {"Bar_code_protec", flag}
    }},
    {"Seguretat.db", {
        {"codi", text(10)}, {"nom", text(50)}, {"password2", text(255)}, {"Configuracio", flag},
        {"Seguretat", flag}, {"copiesdeseguretat", flag}, {"Registre volums", flag}, {"Devolucions", flag},
        {"Prestecs", flag}, {"Registre lectors", flag}, {"consultesdesala", flag},
        {"registrerapiddocuments", flag}, {"registrerapidlectors", flag}, {"permetre_treure_sancions", flag},
        {"Publicitat", flag}, {"Cartes", flag}, {"Llistats", flag}, {"Titolsprestatges", flag},
        {"Estadistiques", flag}, {"Actualitzacions", flag}, {"Manteniment", flag}, {"Duplicats", flag},
        {"eliminacions", flag}, {"inventaris", flag}, {"Esporgues", flag}, {"Adquisicions", flag},
        {"Agenda", flag}, {"Llibreta", flag}, {"Ajuda on line", flag}, {"Web_del_programa", flag},
        {"publicacionsperiodiques", flag}, {"controldenodevolucions", flag}, {"pantallespublicitaries", flag},
        {"comprovadordedocuments", flag}, {"thesaurus", flag}, {"bustiacartesaldirector", flag},
        {"sollicitudsadquisicions", flag}, {"Gestio_serveis", flag}, {"eliminar_documents", flag},
        {"eliminar_lectors", flag}, {"eliminar_prestecs", flag}, {"control_de_no_devolucions", flag},
        {"paraula_clau", flag}, {"deshabilitar", flag}, {"impressio_de_sobres", flag}, {"controlreserves", flag},
        {"cercar_versions", flag}, {"avisos_als_lectors", flag}, {"Canvi_de_suport", flag}, {"fotografia", flag},
        {"diari", flag}
    }, "codi"},
    {"Personalitzacio.db", {
        {"codi", text(10)}, {"Iniciar consultes", flag}, {"Iniciar registre volums", flag},
        {"Iniciar registre lectors", flag}, {"Iniciar prestecs", flag}, {"Iniciar devolucions", flag},
        {"Iniciar agenda", flag}, {"Iniciar control reserves", flag}, {"Serie", text(3)},
        {"Serie automatica", flag}, {"Suport", text(20)}, {"Suport automatic", flag}, {"Disponibilitat", text(20)},
        {"Disponibilitat automatica", flag}, {"Marcar en revisio", flag}, {"Descriptors", text(255)},
        {"Descriptors automatics", flag}, {"Signatura_automatica", flag}, {"Codi_barres_automatic", flag},
        {"temporitzador", integer}, {"Pre_etiquetes_volums", flag}, {"Pre_historial_prestecs", flag},
        {"Pre_avis_caducat", flag}, {"Pre_solicitut", flag}, {"Pre_felicitacio", flag}, {"Pre_punt_llibre", flag},
        {"Limit_impresio_consultes", flag}, {"Pre_fitxa_volum", flag}, {"Pre_consultes", flag},
        {"Pre_en_revisio", flag}, {"Pre_retards", flag}, {"Pre_retards_excesius", flag},
        {"Pre_deshabilitats", flag}, {"Pre_sancionats", flag}, {"Pre_en_prestec", flag}, {"Pre_especials", flag},
        {"Pre_caducats", flag}, {"Pre_carnet", flag}, {"Pre_publicitat", flag}, {"Pre_retols", flag},
        {"Pre_canvi_categoria", flag}, {"pre_adquisicions", flag}, {"pre_inventaris", flag},
        {"Pre_reserves", flag}, {"Pre_reclamacio", flag}, {"pre_ranquing", flag}, {"data_comp_ini", date},
        {"Pre_cartesdirector", flag}, {"iniciar_agenda_amb_notes", flag}, {"pictogrames_automatics", flag},
        {"pre_novetats", flag}, {"no_esporgable_automatic", flag}, {"iniciar_no_devolucions", flag},
        {"pre_paraula_clau", flag}, {"pre_estadistiques_av", flag}, {"temp_reserva", integer},
        {"Iniciar_serveis", flag}, {"Pre_notesiavisos", flag}
    }, "codi"},
    {"Installacio.db", {{"c", integer}, {"d", date}}},
    {"Ajuda.db", {{"form", text(255)}, {"ajuda", text(255)}}},
    {"Festius.db", {{"data", date}}, "data"},
    {"Festius_anuals.db", {{"data", date}}, "data"},

    // Authorities, statistics, collection management and the office.
    {"Autor.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Productor.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Fotograf.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Director.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Actor.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Collecciofoto.db", {{"nom", text(50)}}, "nom"},
    {"Pais.db", {{"nom", text(50)}}, "nom"},
    {"Ciutat.db", {{"nom", text(50)}}, "nom"},
    {"Editorial.db", {{"nom", text(50)}}, "nom", {"UPPER(nom)"}},
    {"Idioma.db", {{"nom", text(50)}}, "nom"},
    {"Collecciofilm.db", {{"nom", text(50)}}, "nom"},
    {"Colleccio.db", {{"Nom", text(60)}}, "Nom"},
    {"Descriptors.db", {{"modul", text(10)}, {"principal", text(35)}, {"detall", text(35)}}, {}, {"principal"}},
    {"Cdu.dbf", {{"path", text(1000)}, {"cdu", text(20)}}, {}, {"path"}},
    {"Cerques_consultes.db", {
        {"Text", text(50)}, {"Cerca", memo}, {"Nombre", memo}, {"cercafons", memo}, {"textfons", text(20)}
    }},
    {"Quellegir.db", {{"Nregistre", text(20)}, {"Nombre", integer}}},
    {"Estadistiques.db", {
        {"data", date}, {"consultes", integer}, {"reserves", integer}, {"prestecs", integer},
        {"devolucions", integer}, {"en_prestec", integer}, {"no_retornats", integer}, {"morosos", integer},
        {"acumulat_prestecs", integer}, {"lectors_registrats", integer}, {"lectors_nous", integer},
        {"documents_registrats", integer}, {"docs_consulta", integer}, {"docs_prestec", integer},
        {"docs_prestec_r", integer}, {"docs_cap_setmana", integer}, {"docs_baixa", integer}
    }, {}, {"data"}},
    {"Estadistiques_avancades.db", {
        {"tipus_moviment", text(10)}, {"dia_setmana", text(9)}, {"n_setmana", text(2)}, {"anys", text(4)},
        {"data", date}, {"categories", text(25)}, {"suports", text(20)}, {"mesos", text(11)},
        {"bimestres", text(2)}, {"trimestres", text(2)}, {"quatrimestres", text(2)}, {"semestres", text(2)},
        {"grup", text(15)}
    }},
    {"Ranquing_llibres.db", {
        {"titol", text(255)}, {"nombre", integer}, {"nregistre", text(10)}, {"pos_anterior", text(10)}
    }},
    {"Novetatsauxiliar.db", {{"nregistre", text(9)}}},
    {"Adquisicions.db", {
        {"principal", text(35)}, {"detall", text(35)}, {"n_existencies", integer}, {"n_consultes", integer},
        {"proporcioexistencies", number}, {"proporcioconsultes", number}
    }},
    {"Publicacions_periodiques.db", {
        {"isbn", text(10)}, {"titol", text(255)}, {"editorial", text(255)}, {"nregistre_referencia", text(9)},
        {"distribuidor", text(20)}, {"contacta", text(30)}, {"adreca1", text(45)}, {"adreca2", text(45)},
        {"cp", text(5)}, {"poblacio", text(25)}, {"provincia", text(20)}, {"pais", text(20)},
        {"telefon1", integer}, {"telefon2", integer}, {"fax", integer}, {"e_correu", text(50)}, {"web", text(50)},
        {"cada", integer}, {"programacio", integer}, {"d1", flag}, {"d2", flag}, {"d3", flag}, {"d4", flag},
        {"d5", flag}, {"d6", flag}, {"d7", flag}, {"d8", flag}, {"d9", flag}, {"d10", flag}, {"d11", flag},
        {"d12", flag}, {"data_prevista", date}, {"marge_dies", integer}, {"disponibilitat_act", text(14)},
        {"disponibilitat_ant", text(14)}
    }, "isbn"},
    {"Inventari.db", {{"nregistre", text(9)}}, {}, {"nregistre"}},
    {"Incidencies_inventari.db", {{"nregistre", text(9)}, {"incidencia", text(12)}}},
    {"Resultats_inventaris.db", {
        {"data", date}, {"documents_procedents_pres", integer}, {"documents_inventariats", integer},
        {"total_documents_inventari", integer}, {"documents_faltes", integer}, {"documents_repetits", integer},
        {"documents_no_registrats", integer}, {"documents_baixa", integer}, {"registres_consulta", integer},
        {"registres_prestec", integer}, {"registres_reduit", integer}, {"registres_cap_setmana", integer},
        {"registres_desconeguda", integer}, {"registres_baixa", integer}, {"registres_revisio", integer},
        {"Signatura", text(25)}
    }},
    {"Esporga.db", {{"nregistre", text(9)}}},
    {"Agenda.db", {
        {"autoindex", autoinc}, {"Data", date}, {"Hora", hour}, {"Hora_activa", flag}, {"activitat", text(255)},
        {"hora_alarma", hour}, {"alarma_activa", flag}, {"fet", text(2)}, {"codi", text(10)},
        {"programacio", integer}, {"cada", integer}, {"d1", flag}, {"d2", flag}, {"d3", flag}, {"d4", flag},
        {"d5", flag}, {"d6", flag}, {"d7", flag}, {"d8", flag}, {"d9", flag}, {"d10", flag}, {"d11", flag},
        {"d12", flag}
    }, {}, {"codi, Data"}},
    {"Cartesdirector.db", {
        {"autoindex", autoinc}, {"data", date}, {"titol", text(200)}, {"text", memo}, {"esperaresposta", flag},
        {"dni", text(10)}, {"llegida", flag}, {"contestada", flag}
    }, {}, {"dni"}},
    {"Llibreta adreces.db", {
        {"Nom", text(60)}, {"Lletresclau", text(20)}, {"Categoria", text(30)}, {"ADREÇA1", text(45)},
        {"ADREÇA2", text(45)}, {"Codi postal", text(10)}, {"POBLACIO", text(30)}, {"PROVINCIA", text(30)},
        {"Telefon1", text(9)}, {"Telefon2", text(9)}, {"Telefon3", text(9)}, {"Telefon4", text(9)},
        {"Telefon5", text(9)}, {"Tipustel1", text(20)}, {"Tipustel2", text(20)}, {"Tipustel3", text(20)},
        {"Tipustel4", text(20)}, {"Tipustel5", text(20)}, {"Correu_e", text(80)}, {"Correu_e2", text(80)},
        {"Web", text(255)}, {"Notes", memo}
    }, "Nom"},
    {"Relacionsllibreta.db", {{"nom", text(60)}, {"relacionat", text(60)}, {"categoria", text(30)}}},
    {"Tipustelefons.db", {{"telefons", text(20)}}},

    // The wrong keywords typed in the reader mode, each card's and each terminal's, in seconds since 1970.
    {"Paraules_clau_errades.db", {{"dni", text(40)}, {"terminal", text(100)}, {"moment", integer}},
     {}, {"dni, moment", "terminal, moment"}},
};
// clang-format on

}  // namespace

const std::vector<TableDefinition>& schema() {
    return tables;
}

void createTable(const TableDefinition& table) {
    QStringList parts;
    for (const auto& [name, type] : table.columns) parts << db::quoted(name) + ' ' + type;
    if (!table.key.isEmpty()) parts << "PRIMARY KEY (" + table.key + ')';
    db::execute("CREATE TABLE " + db::quoted(table.name) + " (" + parts.join(", ") + ')');
}

namespace {

void createIndex(const QString& table, const QString& columns) {
    db::execute("CREATE INDEX ON " + db::quoted(table) + " (" + columns + ')');
}

}  // namespace

void createIndexes(const TableDefinition& table) {
    for (const QString& columns : table.indexes) createIndex(table.name, columns);
}

std::vector<std::pair<QString, QString>> missingIndexes() {
    const db::Indexes present;
    std::vector<std::pair<QString, QString>> missing;
    for (const TableDefinition& table : schema())
        for (const QString& columns : table.indexes)
            if (present.hasTable(table.name) && !present.has(table.name, columns.split(',')))
                missing.emplace_back(table.name, columns);
    return missing;
}

void createMissingTables() {
    // A library that the upgrade has yet to bring to today's build gets them at the upgrade's end; an empty database
    // on a server is no library yet, and must stay empty for the upgrade to bring the old tables in.
    if (!db::hasTable("Installacio.db") || db::scalar("SELECT MAX(c) FROM 'Installacio.db'").integer() != currentBuild)
        return;
    for (const TableDefinition& table : schema()) {
        if (db::hasTable(table.name)) continue;
        db::transaction([&] {
            createTable(table);
            createIndexes(table);
        });
    }
}

void createMissingIndexes() {
    for (const auto& [table, columns] : missingIndexes()) createIndex(table, columns);
}

}  // namespace kelpo
