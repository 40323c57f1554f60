#include "shell/configuration/settings_table.h"

#include <climits>

namespace kelpo {
namespace {

using enum SettingLine::Kind;

SettingLine picture(const char* column, const char* caption, const char* control, const char* button, const char* hint,
                    const char* dialogTitle) {
    return {.kind = Picture,
            .column = column,
            .caption = caption,
            .control = control,
            .button = button,
            .hint = hint,
            .dialogTitle = dialogTitle};
}

SettingLine folder(const char* column, const char* caption, const char* button) {
    return {.kind = Folder, .column = column, .caption = caption, .button = button, .hint = "Seleccionar el directori"};
}

SettingLine choice(SettingLine::Kind kind, const char* column, int first, const QStringList& choices) {
    return {.kind = kind, .column = column, .least = first, .choices = choices};
}

// clang-format off
const std::vector<SettingSection> sections{
    {"Cerca de noves versions", {
        {Date, "data_versio", "Data darrera comprovació:", "DateTimePicker6"},
        {Number, "dies_versio", "Comprovar cada  (dies):", "CSpinEdit7", 1, 365},
    }},
    {"Comprovacions inicials", {
        {Heading, "", "Realitzar les següents comprovacions al iniciar:"},
        {Flag, "autocontrol15", "Comprocar noves versions del programa"},
        {Flag, "autocontr1", "Actualitzar reserves"},
        {Flag, "autocontr9", "Actualitzar categories de lectors segons edats"},
        {Flag, "autocont12", "Comprovar el volums d'estadistiques"},
        {Flag, "autocontr2", "Comprovar retards en les devolucions"},
        {Flag, "autocontr3", "Cercar carnets apunt de caducar"},
        {Flag, "autocontr4", "Comprovar el volum d'historials de préstecs"},
        {Flag, "autocontr7", "Felicitar els aniversaris"},
        {Flag, "autocontr8", "Gestionar dies festius"},
        {Flag, "autocontr6", "Comprovar retards excesius en les devolucions"},
        {Flag, "autocontr5", "Cercar carnets caducats des de fa més de 5 anys"},
        {Flag, "autocont11", "Eliminar anotacions de duplicats de documents"},
        {Flag, "autocont10", "Tranferencia de l'agenda"},
        {Flag, "autocont13", "Cartes al director"},
        {Flag, "autocontrol16", "Comprovar i eliminar serveis del dia anterior"},
        {Flag, "autocontrol17", "Publicacions periòdiques"},
    }},
    {"Consultes", {
        {Number, "ndescriptors", "Nombre de \"Mireu també...\" que voleu utilitzar:", "Edit9", 0, 10},
        {Number, "historial_consultes", "Nombre de 'Historials de consultes' que voleu conservar", "CSpinEdit5", 5, 25},
        {Flag, "limit_impresio_consultes", "Limitar la impressió de consultes a una pàgina:"},
        {Heading, "", "Veure una vista previa en els següents casos:"},
        {Flag, "pre_fitxa_volum", "Consulta d'una fitxa:"},
        {Flag, "pre_consultes", "Llistat de consultes:"},
    }},
    {"Control de no devolucions", {
        {Number, "n_cartes_reclamacio", "Nº de cartes de reclamació:", "Edit2", 1, 9},
        {Number, "primera_carta_reclamacio", "1ª carta amb un retard de (dies):", "Edit4", 1, 99},
        {Number, "segones_cartes_reclamacio", "Segones cartes cada (dies):", "Edit5", 1, 99},
        {Number, "passar_a_moros", "Passar a retards excesius després de (dies):", "Edit6", 1, 99},
    }},
    {"Copia de seguretat", {
        {Heading, "", "Al sortir del programa:"},
        choice(Choice, "copia_seguretat", 0, {"No realitzar la copia de seguretat.",
            "Preguntar per la copia de seguretat.", "Realitzar sempre la copia de seguretat."}),
        {Heading, "", "Tipus de copia"},
        choice(Choice, "copia_seguretat2", 1, {"Sencilla", "Doble alternada", "Triple rotatoria"}),
    }},
    {"Correu electrònic", {
        {Flag, "e_correu_activat", "Utilitzar el correu electrònic"},
        {Text, "e_correu_host", "Servidor SMTP (Host):"},
        {Digits, "e_correu_port", "Port:"},
        {Text, "e_correu_id_usuari", "ID usuari:"},
        {Flag, "e_correu_autentificacio", "Servidor amb autentificació:"},
        {.kind = Password, .column = "e_correu_password", .hint = "Contrasenya"},
        {Text, "e_correu_adreça_remitent", "E-Correu del remitent:"},
        {Text, "e_correu_nom_remitent", "Nom del remitent:"},
    }},
    {"Duplicats", {
        {.kind = Number, .column = "duplicats_min", .caption = "Nombre mínim de duplicats de documents que es guardan:",
         .control = "CSpinEdit14", .least = 1, .most = 100, .notAbove = "duplicats_max"},
        {Number, "duplicats_max", "Nombra màxim de duplicats de documents que es guarden:", "CSpinEdit15", 1, 100},
    }},
    {"Estadístiques", {
        {Number, "midaestadi", "Guardar dades estadístiques durant (anys):", "CSpinEdit4", 1, 99},
    }},
    {"Felicitacions", {
        {Number, "diesfelici", "Enviar felicitació d'aniversari abans de (dies):", "Edit8", 1, 30},
        {Date, "felicitats", "Enviar felicitacions a partir del dia:", "DateTimePicker1"},
    }},
    {"Festius", {
        {Heading, "", "Festes setmanals:"},
        {Flag, "fdilluns", "Dilluns"}, {Flag, "fdimarts", "Dimarts"}, {Flag, "fdimecres", "Dimecres"},
        {Flag, "fdijous", "Dijous"}, {Flag, "fdivendres", "Divendres"}, {Flag, "fdissabte", "Dissabte"},
        {Flag, "fdiumenge", "Diumenge"},
    }},
    {"Fotografia", {
        folder("foto_dir_br", "Directori de treball de 'Baixa Resolució' (BR):", "BitBtn10"),
        folder("foto_dir_ar_provisional", "Directori de treball 'Alta Resolució' (AR):", "BitBtn11"),
        folder("foto_dir_ar_definitiu", "Directori definitiu 'Alta resolució' (AR):", "BitBtn12"),
        {Number, "q_jpg", "Qualitat de compresió de les imatges de baixa resolució.", "CSpinEdit16", 5, 100, 5},
        {Note, "", "1 baixa qualitat/alta compresió.\n100 Alta qualitat/baixa compresió."},
    }},
    {"Lector de codi de barres", {
        {Flag, "bar_code_protec", "Protecció contra sobre escriptura del lector de codis de barres"},
    }},
    {masterSection, {
        {Flag, "inventarian", "Inventarian..."},
        {OptionalDate, "datainventari", "Data inventari"},
    }},
    {"Menú d'usuari", {
        {Heading, "", "Opcions del menú per usuaris de la biblioteca:"},
        {Flag, "m2_sortir", "Sortir"},
        {Flag, "m2_consultes", "Consulta del fons bibliogràfic"},
        {Flag, "m2_la_meva_fitxa", "La meva fitxa de lectura"},
        {Flag, "m2_que_llegir", "Que llegir?"},
        {FixedFlag, "m2_sollicitud", "Sol·licitud d'adquisició"},
        {Flag, "m2_cartes", "Cartes al director"},
    }},
    {"Personalització", {
        {Text, "nom_biblioteca", "Nom de la Biblioteca:"},
        picture("capçalera", "Nom de l'arxiu per la capçalera de les impresions:", "DBEdit5", "BtnObrir",
                "Seleccionar la imatge de capçalera", "Selecció de la capçalera"),
        picture("anvers", "Anvers del carnet:", "DBEdit8", "BynObrir2",
                "Seleccionar l'anvers de carnet", "Selecció de l'anvers del carnet"),
        picture("revers", "Revers del carnet:", "DBEdit9", "BtnObrir3",
                "Seleccionar el revers del carnet", "Selecció del revers del carnet"),
        picture("puntllibre", "Punt de llibre:", "DBEdit11", "BtnObrir4",
                "Seleccionar la imatge del punt de llibre", "Selecció del punt de llibre"),
    }},
    {"Préstec cap de setmana", {
        {Heading, "", "Préstec de cap de setmana"},
        {Time, "hora_inici_cp", "Hora d'inici del préstec:", "DateTimePicker4"},
        {Time, "hora_final_cp", "Hora final del préstec:", "DateTimePicker5"},
    }},
    {"Programa", {
        {.kind = Text, .column = "path", .caption = "Path primari:", .after = "Ex.: C:\\Kelpo"},
        {Text, "path2", "Path secundari:"},
    }},
    {"Pròrrogues", {
        choice(YesOrNo, "reservaprorroga", 0, {"Els documents en préstec es poden prorrogar encara que estiguin reservats",
            "El documents en préstec es poden prorrogar si no estan reservats"}),
        {Note, "", " amb la següent limitació..."},
        {Number, "diespreprorroga", "Dies d'anterioritat a la data de retorn amb que es pot prorrogar.", "CSpinEdit17",
         -99, 0, 1, "(0 pel mateix dia de retorn)"},
        {Time, "horaprorroga", "Hora a partir de la que es pot fer una pròrroga.", "DateTimePicker7"},
    }},
    {"Ranquings", {
        {Number, "ranquings", "Nombre de dies per calcular els ranquings:", "CSpinEdit3", 1, 9999},
        {Number, "ranquing_compara", "Dies per comparar:", "CSpinEdit18", -999, -1},
    }},
    {"Registre de documents", {
        {Flag, "recuperacio_nregistre", "Autonumeració amb recuperació de nº de registre"},
        {Text, "cdu", "Adreça i nom de l'arxiu de CDU:"},
        {Heading, "", "Color del text del teixell segons disponibilitat:"},
        {Colour, "colorteixellconsulta", "Consulta:", "Panel2"},
        {Colour, "colorteixellprestec", "Préstec:", "Panel3"},
        {Colour, "colorteixellreduit", "Préstec reduït:", "Panel4"},
        {Colour, "colorteixellcapsetmana", "Préstec cap de setmana:", "Panel5"},
    }},
    {"Registre de lectors", {
        {Flag, "recuperacio_ncarnet", "Autonumeració amb recuperació de nº de carnet"},
        {Flag, "avis_carnet_caducat", "Avisar del carnet caducat abans de (dies):"},
        {Number, "diescaduca", "", "Edit3", 1, 30},
        {Number, "carnet_cad", "Renovar el carnet cada (anys):", "Edit1", 1, 10},
        {Number, "mida_lectors_caducats", "Guardar lectors caducats durant (anys):", "CSpinEdit6", 1, 99},
    }},
    {"Reserves", {
        {Flag, "utilitzar_reserves", "Utilitzar el servei de reserves", "DBCheckBox44"},
        {Number, "diesreserv", "Nonbre de dies que es guarda una reserva un cop avisada:", "CSpinEdit13", 1, 99, 1, "",
         "utilitzar_reserves"},
        {.kind = Flag, .column = "anular_res", .caption = "Anul·lar automàticament les reserves amb avisos caducats",
         .enabledBy = "utilitzar_reserves"},
    }},
    {"Rètols prestatges", {
        {Number, "titolgran", "Mida de text per caçaleres:", "CSpinEdit1", INT_MIN, INT_MAX},
        {Number, "titolpetit", "Mida del text de prestatges:", "CSpinEdit2", INT_MIN, INT_MAX},
        {Colour, "titolcolor", "Color:", "Panel1"},
    }},
    {"Sancions", {
        {Flag, "sancionar", "Utilitzar el sistema de sancions", "DBCheckBox20"},
        {.kind = Flag, .column = "preguntar_sancionar", .caption = "Preguntar abans de sancionar", .enabledBy = "sancionar"},
        {Number, "sancio_min", "Sanció mínima:", "CSpinEdit9", 1, 99, 1, "", "sancionar", "sancio_max"},
        {Number, "sancio_max", "Sanció màxima:", "CSpinEdit10", 1, 1000, 1, "", "sancionar"},
        {Number, "factor_san", "Factor de sanció:", "CSpinEdit11", 1, 9, 1, "", "sancionar"},
        {Heading, "", "Offset per les sancions:"},
        {Number, "ofset_sancio", "Préstecs (dies):", "CSpinEdit8", 0, 99, 1, "La resta només avisar", "sancionar"},
        {Number, "ofset_sancio_cp", "Cap de setmana (min):", "CSpinEdit12", 0, 2880, 1, "La resta només avisar", "sancionar"},
    }},
    {"Serveis", {
        {Number, "preavis_serveis", "Preavís de finalització del servei als (min):", "CSpinEdit20", 1, 60},
        {Flag, "servei_nom", "Referenciar amb el nom del lector per omissió"},
    }},
    {"Sobres", {
        {Number, "sobres_a", "A:", "Edit10", 0, 100},
        {Number, "sobres_b", "B:", "Edit11", 0, 100},
    }},
};
// clang-format on

}  // namespace

const std::vector<SettingSection>& settingSections() {
    return sections;
}

}  // namespace kelpo
