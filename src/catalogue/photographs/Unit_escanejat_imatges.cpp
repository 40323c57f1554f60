#include "catalogue/photographs/Unit_escanejat_imatges.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "library/settings.h"
#include "platform/forms/actions.h"
#include "platform/system/files.h"
#include "platform/system/scanner.h"

namespace kelpo {
namespace {

const QString bitmapFile = "\\Auxiliar\\Imatge_temporal.bmp", highFile = "\\Auxiliar\\Imatge_temporal_AR.jpg",
              lowFile = "\\Auxiliar\\Imatge_temporal_BR.jpg";
constexpr int previewSize = 388, defaultQuality = 90;

QByteArray encoded(const QImage& picture, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture)) throw Error("No s'ha pogut codificar la imatge: " + writer.errorString());
    return bytes;
}

void save(const QString& file, const QByteArray& bytes) {
    writeFile(inApplicationFolder(file), bytes);
}

bool isValidName(const QString& name) {
    return !name.contains('/') && !name.contains('\\') && !name.contains(':');
}

}  // namespace

Tform_escanejat_imatges::Tform_escanejat_imatges(std::function<void(std::optional<CapturedPhotograph>)> done)
    : Form("form_escanejat_imatges", "Escanejat d'imatges"), done_(std::move(done)) {
    RadioGroup1->items({"Escanejar una imatge", "Capturar una imatge d'un arxiu (CD, Disquet...etc)"}).setIndex(0);
    BtnEscannejar->icon("go-next").onClick([this] { next(); });
    BitBtn9->small().icon("document-open").hint("Selecció de la imatge a capturar").onClick([this] {
        if (const auto file = choosePicture("Selecció de la imatge a capturar", {})) Edit5->setText(*file);
    });
    BitBtn1->icon("go-next").onClick([this] { captureFile(); });
    BtnEscanejar->icon("scanner").hint("Iniciar l'escanejat").onClick([this] { scan(); });
    Image1->area(previewSize, previewSize);
    CSpinEdit1->range(5, 100).setSingleStep(5);
    CSpinEdit1->onChange([this] { encodeAt(CSpinEdit1->value()); });
    BtnEscanner->icon("go-next").onClick([this] { Notebook1->showPage("Dades_arxiu"); });
    BitBtn2->hint("Asignació automàtica de nom d'arxiu").onClick([this] { switchAutomaticName(); });
    Edit1->enabledWhen([this] { return !automaticName_; });
    Edit2->setText(settings::foto_dir_br());
    Edit3->setText(settings::foto_dir_ar_provisional());
    Edit4->setText(settings::foto_dir_ar_definitiu());
    BtnFinalitzar->primary().hint("Finalitzar el procés de captura").onClick([this] { finish(); });
    BtnCancellar->onClick([this] {
        done_(std::nullopt);
        close();
    });

    Notebook1->page("Primera", Column{Group{" Origen de la imatge ", RadioGroup1}, Row{Spacer, BtnEscannejar}});
    Notebook1->page("Dades_captura",
                    Column{Fields{{"Origen de la imatge:", Row{grow(Edit5), BitBtn9}}}, Spacer, Row{Spacer, BitBtn1}});
    Notebook1->page("Iniciar_escanner", Column{styled("Col·loqueu la imatge original a l'escanner", Look::Instruction),
                                               Fields{{"Escàner:", ComboBox1}}, Spacer, Row{Spacer, BtnEscanejar}});
    Notebook1->page("Compressio", Column{Image1, styled("Definiu la qualitat de la imatge local", Look::Caption),
                                         Row{Fields{{"Qualitat:", CSpinEdit1}}, Spacer, BtnEscanner}});
    Notebook1->page("Dades_arxiu",
                    Column{Fields{{"Nom de l'arxiu:", Row{BitBtn2, grow(Edit1), styled(" .JPG", Look::Plain)}},
                                  {"Destí de la versió BR (Baixa resolució o local):", Edit2},
                                  {"Destí de la versió AR provisional (per crear un CD d'alta resolució):", Edit3},
                                  {"Destí de la versió AR definitiu:", Edit4}},
                           Spacer, Row{Spacer, BtnFinalitzar}});

    // The destinations are paths, which deserve room beside their long captions.
    setLeastSize(820, 0);
    setContent(Column{
        Toolbar{styled("Escanejat / Captura d'imatge", Look::Heading), Spacer, BtnCancellar},
        Notebook1,
    });
}

void Tform_escanejat_imatges::next() {
    if (RadioGroup1->index() == 1) {
        Notebook1->showPage("Dades_captura");
        return focus(Edit5);
    }
    Notebook1->showPage("Iniciar_escanner");
    showScanners();
    focus(BtnEscanejar);
}

void Tform_escanejat_imatges::showScanners() {
    const BusyCursor busy;
    QStringList descriptions;
    devices_.clear();
    for (const ScannerDevice& device : Scanners().devices()) {
        devices_.push_back(device.name);
        descriptions << device.description;
    }
    ComboBox1->items(descriptions).setIndex(0);
}

void Tform_escanejat_imatges::scan() {
    const int chosen = int(ComboBox1->items().indexOf(ComboBox1->text()));
    if (chosen < 0) throw Error("No s'ha trobat cap escàner. Comproveu que estigui connectat i engegat.");
    QImage scanned;
    {
        const BusyCursor busy;
        const Hold held(this);
        scanned = Scanners().scan(devices_[chosen]);
    }
    if (scanned.isNull()) throw Error("L'escanejat ha acabat sense cap imatge. Torneu-ho a provar.");
    save(bitmapFile, encoded(scanned, "bmp"));
    save(highFile, encoded(scanned, "jpeg", defaultQuality));
    picture_ = scanned;
    compress();
}

void Tform_escanejat_imatges::captureFile() {
    const QString file = resolvePath(Edit5->text());
    QImageReader reader(file);
    if (reader.format() != "jpeg") throw Error("Cal triar una imatge JPEG: " + file);
    QImage picture = reader.read();
    if (picture.isNull()) throw Error("No s'ha pogut llegir la imatge " + file + ": " + reader.errorString());
    save(bitmapFile, encoded(picture, "bmp"));
    save(highFile, readFile(file));
    picture_ = picture;
    compress();
}

void Tform_escanejat_imatges::compress() {
    const int quality = settings::q_jpg();
    darrera_qualitat = 0;
    encodeAt(quality);
    CSpinEdit1->setValue(quality);
    Notebook1->showPage("Compressio");
    focus(CSpinEdit1);
}

/// Always from the full picture, never from an earlier encoding; the preview is read scaled from the file.
void Tform_escanejat_imatges::encodeAt(int quality) {
    if (quality != darrera_qualitat) {
        save(lowFile, encoded(picture_, "jpeg", quality));
        QImageReader reader(resolvePath(inApplicationFolder(lowFile)));
        reader.setScaledSize(reader.size().scaled(previewSize, previewSize, Qt::KeepAspectRatio));
        Image1->setImage(reader.read());
    }
    darrera_qualitat = quality;
}

void Tform_escanejat_imatges::switchAutomaticName() {
    automaticName_ = !automaticName_;
    Edit1->setText(automaticName_ ? "Auto" : "");
    if (!automaticName_) focus(Edit1);
}

void Tform_escanejat_imatges::finish() {
    const QString name = Edit1->text();
    if (!automaticName_ && name.isEmpty())
        throw Error("Cal establir un nom per la imatge o activar la funció automàtica");
    if (!automaticName_ && !isValidName(name)) throw Error("El nom de l'arxiu no és vàlid.");
    done_(CapturedPhotograph{automaticName_, name, Edit2->text(), Edit3->text(), Edit4->text()});
    close();
}

}  // namespace kelpo
