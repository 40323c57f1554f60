#include "shell/configuration/Unit_configuracio.h"

#include "library/Unit_modul_dades.h"
#include "library/calendar.h"
#include "library/session.h"
#include "shell/frame/application_folder.h"

namespace kelpo {
namespace {

bool hasUnsavedRow(const QWidget& section) {
    return std::ranges::any_of(section.findChildren<QTableView*>(), [](const QTableView* view) {
        const auto* grid = dynamic_cast<const Grid*>(view);
        return grid && grid->dataSet()->isEditing();
    });
}

}  // namespace

Tform_configuracio::Tform_configuracio() : Form("form_configuracio", "Configuració") {
    addSections();
    ListBox1->items(Notebook1->pageNames()).onChange([this] { Notebook1->showPage(ListBox1->text()); });
    ListBox1->setProperty("compact", true);
    ListBox1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    showSection("Categories");

    setLeastSize(1080, 630);
    setContent(Column{
        Toolbar{styled("Utilitzeu aquesta pantalla amb precaució. Consulteu les ajudes [F1] si teniu dubtes.",
                       Look::Notice),
                Spacer, BtnSortir},
        Row{Column{styled("Seccions:", Look::Caption), ListBox1}, grow(Notebook1)},
    });
}

void Tform_configuracio::addSections() {
    std::map<QString, Item, decltype(&dictionaryLess)> pages(dictionaryLess);
    for (const SettingSection& section : settingSections())
        if (section.name != masterSection || session.isMaster()) pages.emplace(section.name, settings_.panel(section));

    // Some sections have more than settings, and some have none.
    Item &holidays = pages.at("Festius"), &stationery = pages.at("Personalització");
    Item &services = pages.at("Serveis"), &envelopes = pages.at("Sobres");
    holidays = Row{grow(holidays), grow(lists_.yearlyHolidays()), grow(lists_.singleHolidays())};
    stationery = Column{stationery, grow(settings_.preview())};
    services = Column{lists_.services(), services};
    envelopes = Column{envelopes, envelopeSketch()};
    pages.emplace("Categories", categories_.categories());
    pages.emplace("Documents", categories_.templates());
    pages.emplace("Prestabilitat", categories_.loanRules());
    pages.emplace("Pictogrames", lists_.pictograms());
    pages.emplace("Suports - Sèries - Mòduls", lists_.supports([this] { categories_.refreshLoanRules(); }));

    for (const auto& [name, page] : pages) Notebook1->page(name, Column{styled(name, Look::Heading), page});
}

void Tform_configuracio::showSection(const QString& name) {
    if (Notebook1->showPage(name)) ListBox1->setIndex(Notebook1->currentIndex());
}

void Tform_configuracio::opened() {
    if (!settings_.showPicture("capçalera"))
        warn(
            "No s'han trobat alguns dels arxius de perxonalització (Capçalera de documents, Anvers del carnet, revers "
            "del carnet o punt de llibre). Possible error a la ruta principal del programa.");
}

bool Tform_configuracio::mayClose() {
    settings_.checkTypedValues();
    if (settings_.closesEveryWeekday()) {
        warn("Atenció: Tots els dies de la setmana estan marcats com a festius!");
        return false;
    }
    categories_.saveTypedTemplates();
    // Closing saves no other row of a list. "Documents" shows the rows of "Categories".
    const QStringList sections = Notebook1->pageNames();
    for (int page = 0; page < sections.size(); ++page) {
        if (sections[page] == "Documents" || !hasUnsavedRow(*Notebook1->widget(page))) continue;
        showSection(sections[page]);
        if (!confirm("Hi ha un canvi sense gravar a «" + sections[page] + "». Voleu sortir igualment?", No))
            return false;
    }
    return true;
}

void Tform_configuracio::closing() {
    const BusyCursor busy;
    guarded([this] { categories_.saveTypedTemplates(); });
    try {
        settings_.save();
    } catch (const Error&) {
        showError("ERR C01 No s'han pogut gravar les modificacions");
    }
    servicesWatcher_.end();
    guarded([] {
        modul_dades->reloadSettings();
        followApplicationFolder();
        moveDueDatesToOpenDays();
    });
}

}  // namespace kelpo
