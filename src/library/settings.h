#pragma once

#include "platform/database/database.h"

namespace kelpo {

template <class T>
T readAs(const db::Value& value) {
    if constexpr (std::is_same_v<T, bool>) return value.flag();
    if constexpr (std::is_same_v<T, int>) return value.integer();
    if constexpr (std::is_same_v<T, QDate>) return value.date();
    if constexpr (std::is_same_v<T, QTime>) return value.time();
    if constexpr (std::is_same_v<T, QString>) return value.text();
}

/// A column of the installation's settings row, as the data module last read it.
const db::Value& storedSetting(const QString& column);
/// Writes columns of the settings row, and has the data module read it again.
void saveSettings(const db::Params& columns);
/// A password that the settings row keeps sealed cannot be opened with this desk's key.
struct UnreadablePassword : Error {
    using Error::Error;
};
/// The e-mail account's password, opened with the alias file's key. Throws UnreadablePassword, which says to type it
/// again, when the row holds one that this key did not seal.
QString mailPassword();
/// What the settings row keeps for a password typed for one of its columns.
QString sealedSettingPassword(const QString& column, const QString& typed);

/// A column of the current user's preferences; blank for the master and in the reader mode.
db::Value storedPreference(const QString& column);

/// A stored path under the application folder: inApplicationFolder(settings::capcalera()).
QString inApplicationFolder(const QString& relative);

template <class T>
struct Setting {
    const char* column;
    T operator()() const { return readAs<T>(storedSetting(column)); }
};

template <class T>
struct Preference {
    const char* column;
    T operator()() const { return readAs<T>(storedPreference(column)); }
};

/// The columns of Configuracio.db: settings::diesreserv() is an int. The e-mail password is mailPassword().
namespace settings {

inline constexpr Setting<bool> autocontr1{"autocontr1"}, autocontr2{"autocontr2"}, autocontr3{"autocontr3"},
    autocontr4{"autocontr4"}, autocontr5{"autocontr5"}, autocontr6{"autocontr6"}, autocontr7{"autocontr7"},
    autocontr8{"autocontr8"}, autocontr9{"autocontr9"}, autocont10{"autocont10"}, autocont11{"autocont11"},
    autocont12{"autocont12"}, anular_res{"anular_res"}, inventarian{"inventarian"},
    limit_impresio_consultes{"limit_impresio_consultes"}, pre_fitxa_volum{"pre_fitxa_volum"},
    pre_consultes{"pre_consultes"}, fdilluns{"fdilluns"}, fdimarts{"fdimarts"}, fdimecres{"fdimecres"},
    fdijous{"fdijous"}, fdivendres{"fdivendres"}, fdissabte{"fdissabte"}, fdiumenge{"fdiumenge"},
    m2_sortir{"m2_sortir"}, m2_consultes{"m2_consultes"}, m2_la_meva_fitxa{"m2_la_meva_fitxa"},
    m2_que_llegir{"m2_que_llegir"}, m2_sollicitud{"m2_sollicitud"}, m2_cartes{"m2_cartes"},
    prorrogar_reservats{"prorrogar_reservats"}, sancionats_reservar{"sancionats_reservar"}, autocont13{"autocont13"},
    autocont14{"autocont14"}, recuperacio_nregistre{"recuperacio_nregistre"},
    recuperacio_ncarnet{"recuperacio_ncarnet"}, avis_carnet_caducat{"avis_carnet_caducat"},
    autocontrol15{"autocontrol15"}, sancionar{"sancionar"}, preguntar_sancionar{"preguntar_sancionar"},
    utilitzar_reserves{"utilitzar_reserves"}, e_correu_autentificacio{"e_correu_autentificacio"},
    e_correu_activat{"e_correu_activat"}, reservaprorroga{"reservaprorroga"}, servei_nom{"servei_nom"},
    autocontrol16{"autocontrol16"}, sancions_serveis{"sancions_serveis"}, autocontrol17{"autocontrol17"},
    bar_code_protec{"bar_code_protec"};

inline constexpr Setting<int> diesreserv{"diesreserv"}, diescaduca{"diescaduca"}, carnet_cad{"carnet_cad"},
    diesfelici{"diesfelici"}, midaestadi{"midaestadi"}, ranquings{"ranquings"}, ndescriptors{"ndescriptors"},
    factor_san{"factor_san"}, titolgran{"titolgran"}, titolpetit{"titolpetit"}, titolcolor{"titolcolor"},
    colorteixellconsulta{"colorteixellconsulta"}, colorteixellprestec{"colorteixellprestec"},
    colorteixellreduit{"colorteixellreduit"}, colorteixellcapsetmana{"colorteixellcapsetmana"}, sobres_a{"sobres_a"},
    sobres_b{"sobres_b"}, n_cartes_reclamacio{"n_cartes_reclamacio"},
    primera_carta_reclamacio{"primera_carta_reclamacio"}, segones_cartes_reclamacio{"segones_cartes_reclamacio"},
    passar_a_moros{"passar_a_moros"}, copia_seguretat{"copia_seguretat"}, historial_consultes{"historial_consultes"},
    mida_lectors_caducats{"mida_lectors_caducats"}, dies_versio{"dies_versio"}, ofset_sancio{"ofset_sancio"},
    ofset_sancio_cp{"ofset_sancio_cp"}, sancio_min{"sancio_min"}, sancio_max{"sancio_max"},
    e_correu_port{"e_correu_port"}, duplicats_min{"duplicats_min"}, duplicats_max{"duplicats_max"},
    copia_seguretat2{"copia_seguretat2"}, copia_seguretat_alter{"copia_seguretat_alter"}, q_jpg{"q_jpg"},
    diespreprorroga{"diespreprorroga"}, ranquing_compara{"ranquing_compara"}, preavis_serveis{"preavis_serveis"};

inline constexpr Setting<QDate> felicitats{"felicitats"}, datainventari{"datainventari"}, data_versio{"data_versio"},
    copia_seguretat_data{"copia_seguretat_data"};

inline constexpr Setting<QTime> hora_inici_cp{"hora_inici_cp"}, hora_final_cp{"hora_final_cp"},
    horaprorroga{"horaprorroga"};

inline constexpr Setting<QString> path{"path"}, path2{"path2"}, nom_biblioteca{"nom_biblioteca"},
    capcalera{"capçalera"}, anvers{"anvers"}, revers{"revers"}, puntllibre{"puntllibre"}, cdu{"cdu"},
    signatura{"signatura"}, e_correu_host{"e_correu_host"}, e_correu_adreca_remitent{"e_correu_adreça_remitent"},
    e_correu_nom_remitent{"e_correu_nom_remitent"}, foto_dir_br{"foto_dir_br"},
    foto_dir_ar_provisional{"foto_dir_ar_provisional"}, foto_dir_ar_definitiu{"foto_dir_ar_definitiu"},
    e_correu_id_usuari{"e_correu_id_usuari"};

}  // namespace settings

/// The columns of Personalitzacio.db: preferences::temporitzador() is an int.
namespace preferences {

inline constexpr Preference<bool> iniciar_consultes{"iniciar consultes"},
    iniciar_registre_volums{"iniciar registre volums"}, iniciar_registre_lectors{"iniciar registre lectors"},
    iniciar_prestecs{"iniciar prestecs"}, iniciar_devolucions{"iniciar devolucions"}, iniciar_agenda{"iniciar agenda"},
    iniciar_control_reserves{"iniciar control reserves"}, serie_automatica{"serie automatica"},
    suport_automatic{"suport automatic"}, disponibilitat_automatica{"disponibilitat automatica"},
    marcar_en_revisio{"marcar en revisio"}, descriptors_automatics{"descriptors automatics"},
    signatura_automatica{"signatura_automatica"}, codi_barres_automatic{"codi_barres_automatic"},
    pre_etiquetes_volums{"pre_etiquetes_volums"}, pre_historial_prestecs{"pre_historial_prestecs"},
    pre_avis_caducat{"pre_avis_caducat"}, pre_solicitut{"pre_solicitut"}, pre_felicitacio{"pre_felicitacio"},
    pre_punt_llibre{"pre_punt_llibre"}, limit_impresio_consultes{"limit_impresio_consultes"},
    pre_fitxa_volum{"pre_fitxa_volum"}, pre_consultes{"pre_consultes"}, pre_en_revisio{"pre_en_revisio"},
    pre_retards{"pre_retards"}, pre_retards_excesius{"pre_retards_excesius"}, pre_deshabilitats{"pre_deshabilitats"},
    pre_sancionats{"pre_sancionats"}, pre_en_prestec{"pre_en_prestec"}, pre_especials{"pre_especials"},
    pre_caducats{"pre_caducats"}, pre_carnet{"pre_carnet"}, pre_publicitat{"pre_publicitat"}, pre_retols{"pre_retols"},
    pre_canvi_categoria{"pre_canvi_categoria"}, pre_adquisicions{"pre_adquisicions"}, pre_inventaris{"pre_inventaris"},
    pre_reserves{"pre_reserves"}, pre_reclamacio{"pre_reclamacio"}, pre_ranquing{"pre_ranquing"},
    pre_cartesdirector{"pre_cartesdirector"}, iniciar_agenda_amb_notes{"iniciar_agenda_amb_notes"},
    pictogrames_automatics{"pictogrames_automatics"}, pre_novetats{"pre_novetats"},
    no_esporgable_automatic{"no_esporgable_automatic"}, iniciar_no_devolucions{"iniciar_no_devolucions"},
    pre_paraula_clau{"pre_paraula_clau"}, pre_estadistiques_av{"pre_estadistiques_av"},
    iniciar_serveis{"iniciar_serveis"}, pre_notesiavisos{"pre_notesiavisos"};

inline constexpr Preference<int> temporitzador{"temporitzador"}, temp_reserva{"temp_reserva"};

inline constexpr Preference<QDate> data_comp_ini{"data_comp_ini"};

inline constexpr Preference<QString> serie{"serie"}, suport{"suport"}, disponibilitat{"disponibilitat"},
    descriptors{"descriptors"};

}  // namespace preferences

}  // namespace kelpo
