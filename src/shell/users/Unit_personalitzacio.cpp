#include "shell/users/Unit_personalitzacio.h"

#include "library/availability.h"
#include "library/session.h"
#include "library/supports.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

using namespace preferences;

struct PreviewPage {
    QString name;
    bool introduced;
    std::vector<std::pair<Preference<bool>, QString>> flags;
};

const PreviewPage previewPages[] = {
    {"Documentació",
     true,
     {{pre_avis_caducat, "Avís de carnet caducat:"},
      {pre_solicitut, "Sol·licitut de carnet:"},
      {pre_felicitacio, "Felicitacio d'aniversari:"},
      {pre_punt_llibre, "Punt de llibre"}}},
    {"Consultes",
     true,
     {{limit_impresio_consultes, "Limitar la impressió de consultes a 1 pàgina"},
      {pre_fitxa_volum, "Consulta d'una fitxa:"},
      {pre_consultes, "Llistat de consultes:"}}},
    {"Llistats",
     false,
     {{pre_en_revisio, "Llistat de documents en revisió"},
      {pre_retards, "Llistat de documents en retard"},
      {pre_retards_excesius, "Llistat de documents amb retard excesiu (morosos)"},
      {pre_deshabilitats, "Llistat lectors deshabiliats"},
      {pre_sancionats, "Llistat lectors sancionats"},
      {pre_en_prestec, "Llistat de documents en préstec"},
      {pre_especials, "Llistat lectors per categoria"},
      {pre_caducats, "Llistat de lectors caducats"},
      {pre_novetats, "Llistat de novetats"},
      {pre_notesiavisos, "Llistat lectors amb notes i avisos"}}},
    {"Registre de lectors",
     false,
     {{pre_carnet, "Veure una vista previa del carnet de lector"},
      {pre_paraula_clau, "Veura una vistaprevia de la paraula clau del lector"}}},
    {"Publicitat", false, {{pre_publicitat, "Veure una vista previa de la publicitat:"}}},
    {"Rètols prestatges", false, {{pre_retols, "Veure una vista previa dels rètols:"}}},
    {"Eines",
     false,
     {{pre_canvi_categoria, "Veure una vista previa dels canvis de categoria"},
      {pre_ranquing, "Veure una vista previa dels ranquings"},
      {pre_adquisicions, "Veure una vista previa de les adquisicions"},
      {pre_inventaris, "Veure una vista previa dels inventaris"},
      {pre_estadistiques_av, "Veure un avista previa de les estadistiques avançades"}}},
    {"Reserves", false, {{pre_reserves, "Veure una vista previa del llistat de reserves:"}}},
    {"Despaxt", false, {{pre_cartesdirector, "Veure una vista previa de les cartes al director:"}}},
    {"Ctrl. no devolucions", true, {{pre_reclamacio, "Reclamació de documents:"}}},
};

}  // namespace

Tform_personalitzacio::Tform_personalitzacio() : Form("form_personalitzacio", "Personalització") {
    Query1.open({{"codi", session.codi_usuari}});

    addPage("Inici programa", startPage());
    addPage("Registre de documents", documentsPage());
    addPage("Préstecs", loansPage());
    for (const auto& [name, introduced, flags] : previewPages) {
        Items lines;
        if (introduced) lines.push_back(styled("Veure un vista previa en els següents casos:", Look::Caption));
        for (const auto& [flag, caption] : flags) lines.push_back(box(flag, caption));
        addPage(name, Column(lines));
    }
    ListBox1->items(PageControl1->pageNames()).lines(PageControl1->count()).setIndex(0);
    ListBox1->onChange([this] { PageControl1->showPage(ListBox1->text()); });

    // The master has no row, and must not get one without a code.
    const bool hasRow = !Query1.isEmpty();
    PageControl1->setEnabled(hasRow);
    const Item heading =
        hasRow ? Item(Row{"Personalització del programa de:", styled(Query1["codi"].text(), Look::Strong)})
               : styled("L'usuari mestre no té personalització: entreu amb un usuari propi.", Look::Alert);
    setContent(Column{
        Toolbar{heading, Spacer, BtnSortir},
        Row{ListBox1, grow(Card(PageControl1))},
    });
}

CheckBox* Tform_personalitzacio::box(Preference<bool> flag, const QString& caption) {
    return &make<CheckBox>(flag.column, caption)->bind(Query1, flag.column);
}

void Tform_personalitzacio::addPage(const QString& name, Item content) {
    PageControl1->page(name, Column{styled(name, Look::Heading), content});
}

Item Tform_personalitzacio::startPage() {
    CheckBox* onlyWithEntries = box(iniciar_agenda_amb_notes, "Només si te anotacions");
    onlyWithEntries->hint("Iniciar l'agenda només si te anotacions en el dia d'avui").enabledWhen([this] {
        return Query1[iniciar_agenda.column].flag();
    });
    CSpinEdit1->range(0, 120).bind(Query1, temp_reserva.column);
    return Column{
        styled("Iniciar el programa en la pantalla:", Look::Caption),
        box(iniciar_consultes, "Consulta de documents"),
        box(iniciar_registre_volums, "Registre de documents"),
        box(iniciar_registre_lectors, "Registre de lectors"),
        box(iniciar_prestecs, "Préstecs"),
        box(iniciar_devolucions, "Devolucions ràpides"),
        Row{box(iniciar_agenda, "Agenda"), Separator, onlyWithEntries},
        box(iniciar_control_reserves, "Control de reserves"),
        box(iniciar_no_devolucions, "Control de no devolucions"),
        box(iniciar_serveis, "Gestió de serveis"),
        Separator,
        Row{"Temporitzador de gestions pendents de realitzar(Min.):", CSpinEdit1,
            styled("(Desactivat = 0)", Look::Caption)},
    };
}

Item Tform_personalitzacio::documentsPage() {
    const auto list = [this](Preference<QString> value, const QStringList& items) {
        return &make<Combo>(value.column)->items(items).bind(Query1, value.column);
    };
    const auto withValue = [](CheckBox* applies, QWidget* value) {
        applies->setFixedWidth(200);
        return Row{applies, value};
    };
    return Column{
        withValue(box(serie_automatica, "Sèrie automàtica:"), list(serie, definedSeries())),
        withValue(box(suport_automatic, "Suport automàtic:"), list(suport, definedSupports())),
        withValue(box(disponibilitat_automatica, "Disponibilitat automàtica:"),
                  list(disponibilitat, QStringList{""} + availabilityNames())),
        withValue(box(descriptors_automatics, "Descriptors automàtics:"),
                  &make<Edit>(descriptors.column)->bind(Query1, descriptors.column)),
        box(marcar_en_revisio, "Marcar el document 'En  revisió':"),
        box(pictogrames_automatics, "Pictogrames automàtics:"),
        box(no_esporgable_automatic, "Marcar com a 'no esporgable'"),
        Separator,
        box(pre_etiquetes_volums, "Vista previa teixells documents:"),
        box(signatura_automatica, "Imprimir signatura per omissió:"),
        box(codi_barres_automatic, "Imprimir codi barres per omissió:"),
    };
}

Item Tform_personalitzacio::loansPage() {
    CSpinEdit2->range(0, 99).bind(Query1, temporitzador.column);
    return Column{
        Row{"Temporitzador de préstec (seg.):", CSpinEdit2, styled("(Desactivat = 0)", Look::Caption)},
        box(pre_historial_prestecs, "Veure una vista previa de l'historial"),
    };
}

void Tform_personalitzacio::closing() {
    if (Query1.isEmpty()) return;
    try {
        Query1.post();
    } catch (const db::Error& error) {
        // Any other failure keeps the window open, with its changes; this one would keep it open for good.
        if (error.kind != db::Error::RowGone) throw;
        return showError(error.message());
    }
    remindOfPendingTasksEvery(temp_reserva());
}

}  // namespace kelpo
