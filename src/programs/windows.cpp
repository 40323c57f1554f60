#include "programs/windows.h"

#include "catalogue/labels/Unit_editor_titols_prestatges.h"
#include "catalogue/photographs/Unit_captura_des_de_CD.h"
#include "catalogue/photographs/Unit_comprovador_de_fotografies.h"
#include "catalogue/register/Unit_registre_de_documents.h"
#include "catalogue/supports/Unit_canvi_de_disponibilitat_massiu.h"
#include "catalogue/supports/Unit_canvi_de_suport.h"
#include "catalogue/supports/Unit_manteniment_suport.h"
#include "catalogue_search/Unit_consulta_de_documents.h"
#include "catalogue_search/authorities/Unit_manteniment_cdu.h"
#include "catalogue_search/authorities/Unit_manteniment_descriptors.h"
#include "catalogue_search/authorities/Unit_manteniment_llistes.h"
#include "circulation/controls/Unit_control_de_no_devolucions.h"
#include "circulation/controls/Unit_control_reserves.h"
#include "circulation/controls/Unit_duplicats.h"
#include "circulation/desk/Unit_consultes_sala.h"
#include "circulation/desk/Unit_devolucio.h"
#include "circulation/desk/Unit_prestec2.h"
#include "circulation/services/Unit_gestio_de_serveis.h"
#include "collection/acquisitions/Unit_adquisicions.h"
#include "collection/inventory/Unit_finalitzar_un_inventari.h"
#include "collection/inventory/Unit_iniciar_un_inventari.h"
#include "collection/inventory/Unit_inventariat_de_documents.h"
#include "collection/inventory/Unit_resultats_inventaris.h"
#include "collection/periodicals/Unit_entrada_de_publicacions.h"
#include "collection/periodicals/Unit_publicacions_periodiques.h"
#include "collection/purges/Unit_eliminacio.h"
#include "collection/weeding/Unit_esporga_de_documents.h"
#include "collection/weeding/Unit_esporga_proposta.h"
#include "office/address_book/Unit_llibreta.h"
#include "office/address_book/Unit_manteniment_tipus_telefons.h"
#include "office/agenda/Unit_agenda.h"
#include "office/agenda/Unit_agenda_alarma.h"
#include "office/mailbox/Unit_bustia_cartes_al_director.h"
#include "office/mailbox/Unit_cartes_al_director.h"
#include "programs/openers.h"
#include "readers/Unit_avisos.h"
#include "readers/Unit_avisos_als_lectors.h"
#include "readers/Unit_que_llegir.h"
#include "readers/Unit_registre_de_lectors.h"
#include "readers/batches/Unit_avis_de_carnet_caducat.h"
#include "readers/batches/Unit_canvi_de_categoria.h"
#include "readers/batches/Unit_felicitacions_aniversari.h"
#include "reports/Unit_impressio_de_documents.h"
#include "reports/Unit_llistat_retards_excesius.h"
#include "reports/letters/Unit_comprovador_de_documents.h"
#include "reports/listings/Unit_impressio_llistats.h"
#include "reports/mailings/Unit_impressio_de_sobres.h"
#include "reports/mailings/Unit_impressio_publicitat.h"
#include "shell/Unit_sobre_el_programa.h"
#include "shell/configuration/Unit_configuracio.h"
#include "shell/frame/jumps.h"
#include "shell/frame/menus.h"
#include "shell/frame/placeholders.h"
#include "shell/self_service/Unit_historial_lectura.h"
#include "shell/users/Unit_personalitzacio.h"
#include "shell/users/Unit_seguretat.h"
#include "shell/version/Unit_cerca_de_noves_versions.h"
#include "statistics/Unit_estadistiques_avancades.h"
#include "statistics/Unit_estadistiques_dades_generals.h"
#include "statistics/Unit_ranquing.h"
#include "statistics/Unit_recalcul_estadistiques.h"
#include "statistics/Unit_resultats_estadistics.h"

namespace kelpo {
namespace {

struct Task {
    QStringList items;
    Opener opener;
};

std::vector<Task> taskWindows() {
    return {
        // The shell.
        {{"menu_configuracio"},
         alone(form_configuracio, "Cal tancar totes les finestres obertes abans d'accedir a Configuració")},
        {{"menu_cerca_de_noves_versions"}, eachClick(form_cerca_de_noves_versions)},
        {{"menu_la_meva_fitxa", "menu2_la_meva_fitxa"}, eachClick(form_historial_lectura)},
        {{"menu_personalitzacio"}, eachClick(form_personalitzacio)},
        {{"menu_sobre_el_programa"}, eachClick(form_sobre_el_programa)},
        {{"menu_seguretat"},
         alone(form_seguretat, "Cal tancar totes les finestres obertes abans d'entrar a Seguretat")},
        {{"menu_sollicitud_d_adquisicio", "menu2_sollicitud"}, eachClick(form_sollicitud_d_adquisicio)},
        {{"menu_sollicituds_d_adquisicions"}, eachClick(form_sollicituds_d_adquisicions)},
        {{"menu_thesaurus_descriptors"}, eachClick(form_thesaurus_descriptors)},

        // Reports and letters.
        {{"menu_punt_de_llibre", "menu_sollicituts_de_carnets"}, eachClick(form_impressio_de_documents)},
        {{"menu_comprovador_de_documents"}, eachClick(form_comprovador_de_documents)},
        {{"menu_llistats"}, eachClick(form_impressio_llistats)},
        {{"menu_impressio_de_sobres"}, eachClick(form_impressio_de_sobres)},
        {{"menu_publicitat"}, eachClick(form_impressio_publicitat)},

        // The catalogue.
        {{"menu_registre"}, findOrCreate(form_registre_de_documents)},
        {{"menu_canvi_de_suport"}, eachClick(form_canvi_de_suport)},
        {{"menu_captura_des_de_cd"}, eachClick(form_captura_des_de_CD)},
        {{"menu_comprovador_de_fotografies"}, eachClick(form_comprovador_de_fotografies)},
        {{"menu_suports"}, eachClick(form_manteniment_suport)},
        {{"menu_canvi_de_disponibilitat_massiu"}, eachClick(form_canvi_de_disponibilitat_massiu)},
        {{"menu_editor_titols_prestatges"}, eachClick(form_editor_titols_prestatges)},

        // Readers.
        {{"menu_registre_de_lectors"}, findOrCreate(form_registre_de_lectors)},
        {{"menu_avis_de_carnet_caducat"}, eachClick(form_avis_de_carnet_caducat)},
        {{"menu_avisos_als_lectors"}, eachClick(form_avisos_als_lectors)},
        {{"menu_que_llegir", "menu2_que_llegir"}, eachClick(form_que_llegir)},
        {{"menu_felicitacions_aniversari"}, eachClick(form_felicitacions_aniversari)},
        // Several may be open, each over its own readers.
        {{"menu_canvi_de_categoria"}, {[] { return open(form_canvi_de_categoria); }, false}},

        // Circulation.
        {{"menu_control_de_no_devolucions"}, findOrCreate(form_control_de_no_devolucions)},
        {{"menu_control_de_reserves"}, findOrCreate(form_control_reserves)},
        {{"menu_duplicats"}, eachClick(form_duplicats)},
        {{"menu_prestec2"}, findOrCreate(form_prestec2)},
        {{"menu_devolucio"}, findOrCreate(form_devolucio)},
        {{"menu_consultes_sala"}, findOrCreate(form_consultes_sala)},
        {{"menu_gestio_de_serveis"}, findOrCreate(form_gestio_de_serveis)},

        // Searches and statistics.
        {{"menu_consulta_de_documents", "menu2_consultes"}, findOrCreate(form_consulta_de_documents)},
        {{"menu_estadistiques_dades_generals"}, eachClick(form_estadistiques_dades_generals)},
        {{"menu_recalcul_estadistiques"}, eachClick(form_recalcul_estadistiques)},
        {{"menu_grafics"}, eachClick(form_resultats_estadistics)},
        {{"menu_ranquing"}, eachClick(form_ranquing)},
        {{"menu_resultats_estadistics"}, eachClick(form_estadistiques_avancades)},
        {{"menu_autoritats"}, eachClick(form_manteniment_llistes)},
        {{"menu_descriptors"}, eachClick(form_manteniment_descriptors)},
        {{"menu_cdu"}, eachClick(form_manteniment_cdu)},

        // The office.
        {{"menu_agenda"}, eachClick(form_agenda)},
        {{"menu_llibreta"}, eachClick(form_llibreta)},
        {{"menu_tipus_telefons"}, eachClick(form_manteniment_tipus_telefons)},
        {{"menu_cartes_al_director", "menu2_cartes"}, eachClick(form_cartes_al_director)},
        {{"menu_bustia_cartes_al_director"}, eachClick(form_bustia_cartes_al_director)},

        // The collection.
        {{"menu_adquisicions"}, eachClick(form_adquisicions)},
        {{"menu_registre_de_publicacions"}, findOrCreate(form_publicacions_periodiques)},
        {{"menu_entrada_de_publicacions"}, findOrCreate(form_entrada_de_publicacions)},
        {{"menu_iniciaruninventari"}, eachClick(form_iniciar_un_inventari)},
        {{"menu_inventariatdedocuments"}, eachClick(form_inventariat_de_documents)},
        {{"menu_finalitzaruninventari"}, eachClick(form_finalitzar_un_inventari)},
        {{"menu_resultatsinventaris"}, eachClick(form_resultats_inventaris)},
        {{"menu_esporga_proposta"}, eachClick(form_esporga_proposta)},
        {{"menu_esporgadedocuments"}, eachClick(form_esporga_de_documents)},
        {{"menu_baixesdedocuments"}, eachClick(form_baixes_de_documents)},
        {{"menu_eliminacio_agenda"}, eachClickUnder("menu_eliminacions", form_eliminacio_agenda)},
        {{"menu_eliminacio_estadistiques"}, eachClickUnder("menu_eliminacions", form_eliminacio_estadistiques)},
        {{"menu_eliminacio_historials"}, eachClickUnder("menu_eliminacions", form_eliminacio_historials)},
        {{"menu_eliminacio_duplicats"}, eachClickUnder("menu_eliminacions", form_eliminacio_duplicats)},
        {{"menu_eliminacio_lectors"}, eachClickUnder("menu_eliminacions", form_eliminacio_lectors)},
    };
}

void tieJumps() {
    jumps::readerAtDesk.leadsTo(form_prestec2, &Tform_prestec2::showReader);
    jumps::ObrirFitxaDocument.leadsTo(form_registre_de_documents, &Tform_registre_de_documents::ObrirFitxaDocument);
    jumps::configurationSection.leadsTo([](const QString& section) {
        clickMenu("menu_configuracio");
        if (form_configuracio) form_configuracio->showSection(section);
    });
    jumps::excessiveDelaysListing.leadsTo(listExcessiveDelays);
    jumps::agendaAlarm.leadsTo([](const db::Record& entry) {
        if (!form_agenda_alarma) open(form_agenda_alarma, entry);
    });

    jumps::readerNotices.leadsTo([](const QString& card, const Handler& withSave) { editNotices(card, withSave); });
    jumps::periodicalClaims.leadsTo(form_publicacions_periodiques, &Tform_publicacions_periodiques::showLateIssues);
    jumps::ObrirFitxaLector.leadsTo(form_registre_de_lectors, &Tform_registre_de_lectors::ObrirFitxaLector);
}

void tie(const Task& task) {
    for (const QString& name : task.items) {
        menus().item(name).onClick([task] {
            Form* window = task.opener.open();
            if (!window || window->isClosed() || !task.opener.holdsItsItems) return;
            for (const QString& held : task.items) {
                MenuItem* item = &menus().item(held);
                item->hold();
                window->closed.connect(item, [item] { item->release(); });
            }
        });
    }
}

void tiePlaceholders(const std::vector<MenuEntry>& menu) {
    for (const MenuEntry& entry : menu) {
        tiePlaceholders(entry.submenu);
        if (entry.name.isEmpty() || !entry.submenu.empty() || menus().item(entry.name).hasCommand()) continue;
        tie({{entry.name}, {[title = entry.caption] { return open(form_no_disponible, title); }}});
    }
}

}  // namespace

void tieWindows() {
    for (const Task& task : taskWindows()) tie(task);
    tiePlaceholders(staffMenu);
    tiePlaceholders(readerMenu);
    tieJumps();
}

}  // namespace kelpo
