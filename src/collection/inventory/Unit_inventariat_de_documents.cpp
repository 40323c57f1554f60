#include "collection/inventory/Unit_inventariat_de_documents.h"

#include <QScopeGuard>

#include "catalogue/Unit_registre_rapid_de_documents2.h"
#include "collection/inventory/inventory.h"
#include "library/availability.h"
#include "library/rights.h"
#include "library/session.h"
#include "shell/frame/menus.h"
#include "shell/frame/watchers.h"

namespace kelpo {
namespace {

QString titleOf(const QString& number) {
    return db::scalar("SELECT titol FROM 'Documents.db' WHERE nregistre=:nregistre", {{"nregistre", number}}).text();
}

}  // namespace

Tform_inventariat_de_documents::Tform_inventariat_de_documents()
    : Form("form_inventariat_de_documents", "Inventariat de documents") {
    // Neither the finish nor the results while scans are being made here.
    for (const char* name : {"menu_finalitzaruninventari", "menu_resultatsinventaris"}) {
        MenuItem* item = &menus().item(name);
        item->hold();
        closed.connect(item, [item] { item->release(); });
    }
    signatura_inventari = storedInventory().prefix;

    BtnMenys->onClick([this] { removeScan(); });
    BtnMenys->enabledWhen([this] { return focusedControl() == DBGrid1 && !Query2.isEmpty(); });
    Edit1->forScanner(9).hint("3 lletres i 6 numeros").onKeyDown([this](const QKeyEvent&) { Timer1.start(); });
    Edit1->onEnter([this] { scan(); }).onKey("Down", [this] { focus(DBGrid1); });
    Label3->look(Look::Title).align(Qt::AlignRight).shows([this] {
        return QString::number(Query2.count() + notListedYet_);
    });
    Label5->look(Look::Strong).shows([this] {
        return signatura_inventari.isEmpty() ? "Inventariat total."
                                             : "Inventariat parcial de les signatures:  " + signatura_inventari;
    });
    DBGrid1->show(Query2,
                  {{"Nº de registre", "nregistre", 11}, {"Títol", {}, Stretch, {}, 0, [](const db::Record& row) {
                                                             return titleOf(row["nregistre"].text());
                                                         }}});
    reopenList();

    setLeastSize(640, 480);
    setContent(Column{
        Toolbar{BtnMenys, Spacer, BtnSortir},
        Row{Fields{{"Nº de registre:", Edit1}}, Spacer, styled("Documents inventariats:", Look::Caption), Label3},
        Label5,
        DBGrid1,
    });
}

void Tform_inventariat_de_documents::scan() {
    const QString number = Edit1->text();
    if (number.isEmpty()) return;
    // A fault of the disk or the database, which throws past here, leaves the number to try again.
    const auto awaitNextScan = qScopeGuard([this, faults = std::uncaught_exceptions()] {
        if (std::uncaught_exceptions() == faults) Edit1->setText({});
        Timer1.start();
    });

    // The inventory may have been started again, or finished, at another desk.
    const InventoryState inventory = storedInventory();
    if (!inventory.running) return warn("No hi ha cap inventari iniciat.");
    signatura_inventari = inventory.prefix;

    const db::Record document = scannedDocument(number);
    if (!document) return scanUnregistered(number);
    if (!isWithinInventory(document["signatura"].text(), signatura_inventari)) {
        if (confirm(
                "Aquest document està fora dels límis de l'inventari parcial que esteu realitzant i per tant no pot "
                "ser inventariat. Voleu marcar-lo com 'En revisió'?"))
            markUnderReview(number);
        return;
    }
    const Availability availability = availabilityNamed(document["disponibilitat"].text());
    if (availability == Availability::Withdrawn) {
        if (confirm("Aquest document està de 'Baixa'. Voleu inventariar-lo i marcar-lo com 'en revisió'?")) {
            keep(number);
            markUnderReview(number);
        } else if (confirm("Voleu marcar-lo com 'en revisió'?")) {
            markUnderReview(number);
        }
        return;
    }
    if (availability == Availability::Unknown) {
        if (document["revisio"].flag())
            warn("Aquest document està en revisió per que te la disponibilitat desconeguda!");
        else if (confirm("Aquest document te la disponibiblitat desconegua. Voleu marcar-lo con 'En Revisió'"))
            markUnderReview(number);
    }
    keep(number);
}

void Tform_inventariat_de_documents::scanUnregistered(const QString& number) {
    if (!session.isMaster() && !rights::registrerapiddocuments())
        return warn("Aquest document no es pot inventariar per que no està registrat");
    if (confirm("Aquest document no està registrat. Voleu realitzar un 'registre ràpid' i inventariar-lo?")) {
        // The scan stays, whether or not the registration is then completed.
        keep(number);
        openSubordinate(form_registre_rapid_de_documents2,
                        QuickRegistration{.number = number,
                                          .formulari_origen = QuickRegistration::Inventory,
                                          .closed = [this] { reopenList(); }});
    } else if (confirm("Voleu inventariar-lo tot i no estar registat?")) {
        keep(number);
    }
}

void Tform_inventariat_de_documents::keep(const QString& number) {
    if (!storeScan(number)) return warn("No hi ha cap inventari iniciat.");
    ++notListedYet_;
}

void Tform_inventariat_de_documents::removeScan() {
    const QString number = Query2["nregistre"].text();
    if (confirm("Segur que voleu eliminar aquest document inventariat?", No)) removeOneScan(number);
    reopenList();
    focus(Edit1);
}

void Tform_inventariat_de_documents::reopenList() {
    Timer1.stop();
    // Somebody may be choosing a line to delete when the list catches up: the selection must not jump.
    const int chosen = focusedControl() == DBGrid1 ? Query2.index() : -1;
    Query2.open();
    if (chosen >= 0 && chosen < Query2.count())
        Query2.moveTo(chosen);
    else
        Query2.last();
    notListedYet_ = 0;
}

void Tform_inventariat_de_documents::closing() {
    showInventoryMode(storedInventory().running);
}

}  // namespace kelpo
