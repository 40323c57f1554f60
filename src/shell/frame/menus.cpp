#include "shell/frame/menus.h"

#include <QMenuBar>

#include "library/session.h"
#include "platform/base/error.h"

namespace kelpo {

// clang-format off
const std::vector<MenuEntry> staffMenu{
    {"menu_arxiu", "&Programa", {}, {
        {"menu_configuracio", "Configuració"},
        {"menu_personalitzacio", "Personalització"},
        {},
        {"Comprovacionsinicial1", "Comprovacions inicials"},
        {"menu_copies_de_seguretat", "Copies de seguretat"},
        {},
        {"menu_seguretat", "Seguretat"},
        {"menu_canvi_usuari", "Canvi usuari", "F12"},
        {},
        {"menu_sortir", "Sortir", "Alt+F4"},
    }},
    {"menu_aplicacions", "&Aplicacions", {}, {
        {"menu_consulta_de_documents", "Consulta de documents", "F5"},
        {"menu_registre", "Registre de documents", "F8"},
        {"menu_publicacions_periodiques", "Publicacions periòdiques", {}, {
            {"menu_registre_de_publicacions", "Registre de publicacions"},
            {"menu_entrada_de_publicacions", "Entrada de publicacions"},
        }},
        {},
        {"menu_control_de_no_devolucions", "Control de no devolucions", "F3"},
        {"menu_control_de_reserves", "Control de reserves", "F10"},
        {"menu_devolucio", "Devolucions ràpides", "F6"},
        {},
        {"menu_consultes_sala", "Consultes de sala", "F11"},
        {"menu_gestio_de_serveis", "Gestió de serveis", "F2"},
        {"menu_prestec2", "Préstecs", "F7"},
        {},
        {"menu_registre_de_lectors", "Registre de lectors", "F9"},
        {},
        {"menu_cartes_al_director", "Cartes al/la director/a"},
        {"menu_la_meva_fitxa", "La meva fitxa personal"},
        {"menu_que_llegir", "Que puc llegir?"},
        {"menu_sollicitud_d_adquisicio", "Sol·licitud d'adquisició"},
    }},
    {"menu_documentacio", "&Documentació", {}, {
        {"menu_cartes", "Documents / Cartes", {}, {
            {"menu_avis_de_carnet_caducat", "Avís de carnet caducat"},
            {},
            {"menu_felicitacions_aniversari", "Felicitacions aniversari"},
            {},
            {"menu_sollicituts_de_carnets", "Sol·licituts de carnets"},
            {"menu_punt_de_llibre", "Punt de llibre"},
        }},
        {"menu_llistats", "Llistats"},
        {"menu_impressio_de_sobres", "Impressió de sobres"},
        {},
        {"menu_avisos_als_lectors", "Avisos als lectors"},
        {"menu_publicitat", "Publicitat"},
        {},
        {"menu_comprovador_de_documents", "Comprovador de documents"},
        {"menu_editor_titols_prestatges", "Editor rètols prestatges"},
    }},
    {"menu_eines", "&Eines", {}, {
        {"menu_eliminacions", "Eliminacions", {}, {
            {"menu_eliminacio_agenda", "Eliminació anotacions de l'agenga"},
            {"menu_eliminacio_duplicats", "Eliminació duplicats documents"},
            {"menu_eliminacio_estadistiques", "Eliminació estadístiques"},
            {"menu_eliminacio_historials", "Eliminació d'historials antics"},
            {"menu_eliminacio_lectors", "Eliminació lectors caducats"},
        }},
        {"menu_manteniment", "Manteniment de llistes", {}, {
            {"menu_autoritats", "Autoritats"},
            {"menu_cdu", "CDU"},
            {"menu_descriptors", "Descriptors"},
            {"menu_series", "Series"},
            {"menu_suports", "Suports"},
            {"menu_tipus_telefons", "Tipus telèfons"},
        }},
        {"menu_thesaurus_descriptors", "Thesaurus descriptors"},
        {},
        {"menu_estadistiques", "Estadístiques", {}, {
            {"menu_estadistiques_dades_generals", "Dades generals"},
            {"menu_grafics", "Gràfics"},
            {"menu_resultats_estadistics", "Estadístiques avançades"},
            {},
            {"menu_ranquing", "Ranquing"},
            {},
            {"menu_recalcul_estadistiques", "Recalcular estadistiques"},
        }},
        {},
        {"menu_canvi_de_categoria", "Actualització de categories de lectors"},
        {"menu_canvi_de_suport", "Canvi de suport/mòdul"},
        {"menu_canvi_de_disponibilitat_massiu", "Canvi de disponibilitat massiu"},
        {"menu_duplicats", "Duplicats de documents"},
        {},
        {"menu_adquisicions", "Adquisicions"},
        {"menu_esporgues", "Esporgues", {}, {
            {"menu_esporga_proposta", "Esporga proposta"},
            {"menu_esporgadedocuments", "Esporga de documents"},
            {"menu_baixesdedocuments", "Baixes de documents"},
        }},
        {"menu_inventaris", "Inventaris", {}, {
            {"menu_iniciaruninventari", "Iniciar un inventari"},
            {},
            {"menu_inventariatdedocuments", "Inventariat de documents"},
            {},
            {"menu_finalitzaruninventari", "Finalitzar un inventari"},
            {"menu_resultatsinventaris", "Resultats d'inventaris"},
        }},
        {},
        {"menu_fotografia", "Fotografia", {}, {
            {"menu_captura_des_de_cd", "Captura des de CD"},
            {"menu_comprovador_de_fotografies", "Comprovador de fotografies"},
        }},
    }},
    {"menu_despatx", "Despat&x", {}, {
        {"menu_agenda", "Agenda"},
        {"menu_llibreta", "Llibreta d'adreces"},
        {"menu_diari", "Diari de la biblioteca"},
        {"menu_bustia_cartes_al_director", "Bustia cartes al director"},
        {"menu_sollicituds_d_adquisicions", "Sol·licituds d'adquisicions"},
    }},
    {"menu_finestra", "&Finestres", {}, {
        {"menu_cascada", "Ordenar en escala"},
        {"menu_mosaic", "Odenar en mosaic"},
        {"menu_tanca_tot", "Tanca totes les finestres"},
    }},
    {"menu_ajuda", "Ajuda", {}, {
        {"menu_index_ajuda", "Índex de l'ajuda"},
        {"menu_ajuda_pantalla", "Ajuda d'aquesta pantalla", "F1"},
        {"Llegiumetxt1", "Llegiu-me.txt"},
        {"menu_ajuda_on_line", "Ajuda on-line"},
        {"menu_webdelprograma", "Web del programa"},
        {"menu_cerca_de_noves_versions", "Cerca de noves versions"},
        {"Historialinstallacions1", "Historial instal·lacions"},
        {"ltimesnovetatstxt1", "Darreres novetats.txt"},
        {"menu_sobre_el_programa", "Sobre el programa"},
    }},
};

const std::vector<MenuEntry> readerMenu{
    {"menu2_sortir", "  Sortir    "},
    {"menu2_consultes", "Consulta del fons bibliografic"},
    {"menu2_la_meva_fitxa", "La meva fitxa de lectura"},
    {"menu2_que_llegir", "Que puc llegir?"},
    {"menu2_sollicitud", "Sol·licitud d'aquisició"},
    {"menu2_cartes", "Cartes al/la director/a"},
};
// clang-format on

const QStringList hiddenItems{"menu_sollicitud_d_adquisicio", "menu_thesaurus_descriptors",
                              "menu_canvi_de_disponibilitat_massiu", "menu_sollicituds_d_adquisicions"};

namespace {

Menus* current = nullptr;

}  // namespace

Menus::Menus(QMainWindow* window) : window_(window) {
    for (const MenuEntry& entry : staffMenu) staffItems_ << new MenuItem(entry, window);
    for (const MenuEntry& entry : readerMenu) readerItems_ << new MenuItem(entry, window);
    for (QObject* child : window->children())
        if (auto* each = dynamic_cast<MenuItem*>(child)) items_[each->objectName()] = each;
    current = this;
}

Menus::~Menus() {
    if (current == this) current = nullptr;
}

MenuItem& Menus::item(const QString& name) const {
    MenuItem* found = items_.value(name);
    if (!found) throw Error(QString("El menú no té l'opció «%1».").arg(name));
    return *found;
}

void Menus::show(const QList<QAction*>& items) {
    window_->menuBar()->clear();
    window_->menuBar()->addActions(items);
}

Menus& menus() {
    return *current;
}

void setUser(const QString& code) {
    session.codi_usuari = code;
    menus()
        .item("menu_canvi_usuari")
        .setText("Canvi usuari [" + (session.isMaster() ? "Master" : QString(code).replace('&', "&&")) + ']');
}

}  // namespace kelpo
