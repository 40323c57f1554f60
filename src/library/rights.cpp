#include "library/rights.h"

#include "library/session.h"
#include "platform/database/database.h"

namespace kelpo {

bool Right::operator()() const {
    return db::first("SELECT * FROM 'Seguretat.db' WHERE codi=:codi", {{"codi", session.codi_usuari}})[column].flag();
}

const std::vector<RightDescription>& allRights() {
    using namespace rights;
    static const std::vector<RightDescription> all{
        {configuracio, "Programa", "Configuració", "menu_configuracio"},
        {copiesdeseguretat, "Programa", "Copies de seguretat", "menu_copies_de_seguretat"},
        {seguretat, "Programa", "Seguretat", "menu_seguretat"},
        {registre_volums, "Aplicacions", "Registre de documents", "menu_registre"},
        {publicacionsperiodiques, "Aplicacions", "Publicacions periòdiques", "menu_publicacions_periodiques"},
        {consultesdesala, "Aplicacions", "Consultes de sala", "menu_consultes_sala"},
        {control_de_no_devolucions, "Aplicacions", "Control de no devolucions", "menu_control_de_no_devolucions"},
        {controlreserves, "Aplicacions", "Control reserves", "menu_control_de_reserves"},
        {gestio_serveis, "Aplicacions", "Gestió de serveis", "menu_gestio_de_serveis"},
        {devolucions, "Aplicacions", "Devolucions", "menu_devolucio"},
        {prestecs, "Aplicacions", "Préstecs", "menu_prestec2"},
        {registre_lectors, "Aplicacions", "Registre de lectors", "menu_registre_de_lectors"},
        {registrerapiddocuments, "Aplicacions", "Registre ràpid de documents"},
        {registrerapidlectors, "Aplicacions", "Registre ràpid de lectors"},
        {deshabilitar, "Aplicacions", "Deshabilitar lectors"},
        {permetre_treure_sancions, "Aplicacions", "Permetre treure sancions"},
        {eliminar_documents, "Aplicacions", "Eliminació de documents"},
        {eliminar_lectors, "Aplicacions", "Eliminació de lectors"},
        {eliminar_prestecs, "Aplicacions", "Eliminació de préstecs"},
        {paraula_clau, "Aplicacions", "Paraula clau lector"},
        {cartes, "Documentació", "Documents / Cartes", "menu_cartes"},
        {llistats, "Documentació", "Llistats", "menu_llistats"},
        {impressio_de_sobres, "Documentació", "Impressió de sobres", "menu_impressio_de_sobres"},
        {avisos_als_lectors, "Documentació", "Avisos als lectors", "menu_avisos_als_lectors"},
        {publicitat, "Documentació", "Publicitat", "menu_publicitat"},
        {comprovadordedocuments, "Documentació", "Comprovador de documents", "menu_comprovador_de_documents"},
        {titolsprestatges, "Documentació", "Editor rètols prestatges", "menu_editor_titols_prestatges"},
        {pantallespublicitaries, "Documentació", "Pantalles publicitaries", {}, RightDescription::Hidden},
        {manteniment, "Eines", "Manteniment de llistes", "menu_manteniment"},
        {thesaurus, "Eines", "Thesaurus descriptors", "menu_thesaurus_descriptors", RightDescription::Fixed},
        {estadistiques, "Eines", "Estadistiques", "menu_estadistiques"},
        {duplicats, "Eines", "Duplicats documents", "menu_duplicats"},
        {actualitzacions, "Eines", "Canvi de categoria", "menu_canvi_de_categoria"},
        {canvi_de_suport, "Eines", "Canvi de suport", "menu_canvi_de_suport"},
        {eliminacions, "Eines", "Eliminacions", "menu_eliminacions"},
        {adquisicions, "Eines", "Adquisicions", "menu_adquisicions"},
        {esporgues, "Eines", "Esporgues", "menu_esporgues"},
        {inventaris, "Eines", "Inventaris", "menu_inventaris"},
        {fotografia, "Eines", "Fotografia", "menu_fotografia"},
        {agenda, "Despatx", "Agenda", "menu_agenda"},
        {llibreta, "Despatx", "Llibreta adreces", "menu_llibreta"},
        {diari, "Despatx", "Diari de la biblioteca", "menu_diari"},
        {bustiacartesaldirector, "Despatx", "Bustia cartes al director", "menu_bustia_cartes_al_director"},
        {sollicitudsadquisicions, "Despatx", "Sol·licituds adquisicions", "menu_sollicituds_d_adquisicions",
         RightDescription::Fixed},
        {ajuda_on_line, "Ajuda", "Ajuda On-line", "menu_ajuda_on_line"},
        {web_del_programa, "Ajuda", "Web del programa", "menu_webdelprograma"},
        {cercar_versions, "Ajuda", "Cercar noves versions", "menu_cerca_de_noves_versions"},
    };
    return all;
}

}  // namespace kelpo
