#include "catalogue/photographs/Unit_captura_des_de_CD.h"

#include <QDir>
#include <QScopeGuard>

#include "catalogue/photographs/capture.h"
#include "library/availability.h"
#include "library/settings.h"
#include "platform/forms/actions.h"

namespace kelpo {
namespace {

const QStringList lowResolutionChoices{"La mateixa ruta de captura", "Generar una imatge BR i guardar-la a...",
                                       "Copiar la imatge i guardarla a..."};

/// "Procés finalitzat: 3 documents registrats i 2 imatges saltades de la carpeta de destinació."
QString endOfRun(const CaptureCount& count) {
    QString text = QString("Procés finalitzat: %1 %2")
                       .arg(count.registered)
                       .arg(count.registered == 1 ? "document registrat" : "documents registrats");
    if (count.skipped > 0)
        text += QString(" i %1 %2 de la carpeta de destinació")
                    .arg(count.skipped)
                    .arg(count.skipped == 1 ? "imatge saltada" : "imatges saltades");
    return text + '.';
}

}  // namespace

Tform_captura_des_de_CD::Tform_captura_des_de_CD() : Form("form_captura_des_de_CD", "Captura ràpida des de CD") {
    const Condition idle = notWorking();
    Edit1->readOnly();
    BitBtn2->small().icon("folder-open").hint("Carpeta d'origen").onClick([this] {
        if (const auto folder = chooseFolder("Carpeta d'origen", QDir::rootPath())) Edit1->setText(*folder);
    });
    CheckBox5->setChecked(true);
    CheckBox2->setChecked(true);
    CheckBox3->setChecked(true);
    RadioGroup1->items(lowResolutionChoices).setIndex(1);
    Edit3->readOnly();
    BitBtn1->small().icon("folder-open").hint("Carpeta de destinació").onClick([this] {
        if (const auto folder = chooseFolder("Carpeta de destinació", QDir::currentPath())) Edit3->setText(*folder);
    });
    Image1->area(97, 97);
    Label5->setText("N Registre");
    Label13->elide();
    ComboBox1->items(db::texts("SELECT DISTINCT suport FROM SuportSerie.db WHERE modul='Fototeca'")).onChange([this] {
        chooseSeries();
    });
    ComboBox3->items(availabilityNames());
    CheckBox1->setChecked(true);
    CheckBox4->setChecked(true);
    BtnCapturar->caption("Capturar").hint("Capturar").icon("camera-photo").enabledWhen(idle).onClick([this] {
        capture();
    });
    BtnSortir->enabledWhen(idle);

    setLeastSize(760, 0);
    setContent(Column{
        Toolbar{BtnCapturar, Spacer, BtnSortir},
        Group{"1- Capturar des de:", Row{grow(Edit1), BitBtn2, CheckBox5}},
        Group{"2- Registre de documents. Rutes de les imatges: ",
              Row{grow(Column{Row{CheckBox2, CheckBox3, Spacer}, RadioGroup1, Row{grow(Edit3), BitBtn1}, Label13}),
                  Column{Image1, Label5}}},
        Group{"3- Dades del registre (obligatories)",
              Fields(3, {{"Suport:", ComboBox1}, {"Sèrie:", ComboBox2}, {"Disponibilitat:", ComboBox3}})},
        Group{"4- Dades de la fitxa",
              Column{Fields(3, {{"Topogràfic CD:", Edit2}, {"Autor:", Edit4}, {"Col·lecció:", Edit5}}),
                     Row{CheckBox1, CheckBox4, Spacer}}},
    });
}

void Tform_captura_des_de_CD::chooseSeries() {
    ComboBox2
        ->items(db::texts("SELECT DISTINCT serie, modul FROM 'SuportSerie.db' WHERE suport=:suport",
                          {{"suport", ComboBox1->text()}}))
        .setText({});
}

CaptureRun Tform_captura_des_de_CD::chosenRun() const {
    return {.source = Edit1->text(),
            .destination = Edit3->text(),
            .subfolders = CheckBox5->isChecked(),
            .keepsExternalPath = CheckBox2->isChecked(),
            .keepsLocalPath = CheckBox3->isChecked(),
            .lowResolution = LowResolution(RadioGroup1->index()),
            .quality = settings::q_jpg(),
            .support = ComboBox1->text(),
            .series = ComboBox2->text(),
            .availability = ComboBox3->text(),
            .shelf = Edit2->text(),
            .author = Edit4->text(),
            .collection = Edit5->text(),
            .underReview = CheckBox1->isChecked(),
            .neverWeeded = CheckBox4->isChecked()};
}

void Tform_captura_des_de_CD::capture() {
    const CaptureRun run = chosenRun();
    const auto finished = qScopeGuard([this] { focus(BtnSortir); });
    requireCapturable(run);
    CaptureCount count;
    {
        // Whatever stops the run, the window is usable again before anything is said.
        const auto ended = qScopeGuard([this] { Image1->setImage({}); });
        work([&] {
            count = capturePhotographs(run, [this](const CapturedFile& file) {
                Label13->setText(file.path);
                Image1->setImage(file.preview);
                if (!file.number.isEmpty()) Label5->setText(file.number);
                keepPainting();
            });
        });
    }
    inform(endOfRun(count));
}

}  // namespace kelpo
