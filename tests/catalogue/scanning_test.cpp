#include <dlfcn.h>
#include <sane/sane.h>

#include <QFileInfo>
#include <QImageReader>

#include "catalogue/register/Unit_registre_de_documents.h"
#include "catalogue/register_fixture.h"
#include "library/settings.h"
#include "platform/system/files.h"

namespace kelpo::test {
namespace {

/// The register, with SANE's test device as the only scanner: it scans a colour pattern, and ends its read as told.
class Scanning : public Register {
protected:
    Scanning() {
        configureScanner();
        saveSettings({{"q_jpg", 60}});
    }
    void configureScanner(const QString& readStatus = "Default", int devices = 1) const {
        writeFile(saneFolder().filePath("dll.conf"), devices ? "test\n" : "");
        writeFile(saneFolder().filePath("test.conf"),
                  QString("number_of_devices %1\nmode Color\ndepth 8\nresolution 50.0\n"
                          "test-picture \"Color pattern\"\nread-status-code \"%2\"\n"
                          "br_x 40.0\nbr_y 30.0\n")
                      .arg(std::max(devices, 1))
                      .arg(readStatus)
                      .toUtf8());
    }
    QString temporary(const QString& suffix) const {
        return applicationFolder() + "/Auxiliar/Imatge_temporal" + suffix;
    }
    Window wizard() {
        startCard(card, "Fotografia", "FOT").click("BtnCapturar");
        return window("form_escanejat_imatges");
    }

    /// SANE reads where its configuration is only once in a process.
    static const QTemporaryDir& saneFolder() {
        static const QTemporaryDir folder;
        [[maybe_unused]] static const bool pinned = pinTestDevice();
        qputenv("SANE_CONFIG_DIR", folder.path().toUtf8());
        return folder;
    }

    /// Keeps SANE's test device loaded until the process ends. Its reader can be cancelled as it ends and leave its
    /// buffer behind; loaded, that buffer is seen as the device's own, and the leak check leaves it to it.
    static bool pinTestDevice() {
        Dl_info sane{};
        if (!dladdr(reinterpret_cast<void*>(&sane_init), &sane) || !sane.dli_fname) return false;
        const QString device = QFileInfo(QString::fromLocal8Bit(sane.dli_fname)).path() + "/sane/libsane-test.so.1";
        return dlopen(QFile::encodeName(device).constData(), RTLD_NOW | RTLD_NODELETE) != nullptr;
    }

    Window card = open("menu_registre");
};

TEST_F(Scanning, AScannedPictureWaitsForTheCardInBothResolutions) {
    auto scanning = wizard().shot("Primera").click("BtnEscannejar");
    EXPECT_EQ(scanning.text("Notebook1"), "Iniciar_escanner");
    EXPECT_FALSE(card.isEnabled("BtnVist")) << "the card waits for the wizard";
    scanning.click("BtnEscanejar").shot("Compressio");
    EXPECT_EQ(scanning.text("CSpinEdit1"), "60");
    EXPECT_EQ(QImageReader(temporary("_AR.jpg")).format(), "jpeg");
    EXPECT_EQ(QImage(temporary(".bmp")).size(), QImageReader(temporary("_AR.jpg")).size());
    const QByteArray at60 = readFile(temporary("_BR.jpg"));

    scanning.type("CSpinEdit1", "100");
    EXPECT_GT(readFile(temporary("_BR.jpg")).size(), at60.size());
    scanning.type("CSpinEdit1", "60");
    EXPECT_EQ(readFile(temporary("_BR.jpg")), at60) << "each encoding starts from the full picture";

    scanning.click("BtnEscanner").click("BitBtn2");
    EXPECT_EQ(scanning.text("Edit1"), "Auto");
    EXPECT_FALSE(scanning.isEnabled("Edit1"));
    scanning.click("BitBtn2").type("Edit1", "fonts:1");
    expectBox("El nom de l'arxiu no és vàlid.");
    scanning.click("BtnFinalitzar").type("Edit1", "");
    expectBox("Cal establir un nom per la imatge o activar la funció automàtica");
    scanning.click("BtnFinalitzar").type("Edit1", "font").shot("Dades_arxiu").click("BtnFinalitzar");
    EXPECT_FALSE(scanning.isOpen());
    ASSERT_TRUE(form_registre_de_documents->imatge_capturada);
    EXPECT_EQ(form_registre_de_documents->imatge_capturada->nom_imatge, "font");
    EXPECT_FALSE(form_registre_de_documents->imatge_capturada->nom_imatge_automatic);
    EXPECT_FALSE(card.isEnabled("BtnCapturar"));
}

TEST_F(Scanning, AScanThatGivesNoPictureLeavesTheCardAsItWas) {
    const std::tuple<QString, int, QString> cases[] = {
        {"SANE_STATUS_EOF", 1, "L'escanejat ha acabat sense cap imatge."},
        {"SANE_STATUS_CANCELLED", 1, "S'ha cancel·lat l'escanejat a l'escàner test:0."},
        {"SANE_STATUS_IO_ERROR", 1, "L'escàner test:0 no respon."},
        {"Default", 0, "No s'ha trobat cap escàner."},
    };
    startCard(card, "Fotografia", "FOT");
    for (const auto& [status, devices, failure] : cases) {
        configureScanner(status, devices);
        card.click("BtnCapturar");
        auto scanning = window("form_escanejat_imatges").click("BtnEscannejar");
        expectBox(failure);
        scanning.click("BtnEscanejar");
        EXPECT_EQ(scanning.text("Notebook1"), "Iniciar_escanner");
        EXPECT_FALSE(QFile::exists(temporary("_AR.jpg")));
        scanning.press("Esc");
        EXPECT_FALSE(form_registre_de_documents->imatge_capturada);
        EXPECT_TRUE(card.isEnabled("BtnCapturar"));
    }

    configureScanner("Default", 2);
    card.click("BtnCapturar");
    auto scanning = window("form_escanejat_imatges").click("BtnEscannejar");
    scanning.choose("ComboBox1", scanning.control<Combo>("ComboBox1").items().last());
    configureScanner("Default", 1);
    expectBox("L'escàner test:1 ja no hi és.");
    scanning.click("BtnEscanejar");
    EXPECT_TRUE(scanning.isEnabled("BtnEscanejar"));
}

TEST_F(Scanning, AJpegFileBecomesTheHighResolutionCopyAsItIs) {
    QImage original(120, 90, QImage::Format_RGB32);
    original.fill(Qt::darkYellow);
    ASSERT_TRUE(original.save(applicationFolder() + "/original.jpg", "JPEG", 95));
    ASSERT_TRUE(original.save(applicationFolder() + "/original.png", "PNG"));
    auto scanning = wizard().choose("RadioGroup1", "Capturar una imatge d'un arxiu (CD, Disquet...etc)");
    scanning.click("BtnEscannejar");
    willChoose(applicationFolder() + "/original.png");
    expectBox("Cal triar una imatge JPEG");
    scanning.click("BitBtn9").click("BitBtn1");
    willChoose(applicationFolder() + "/original.jpg");
    scanning.click("BitBtn9").click("BitBtn1");
    EXPECT_EQ(readFile(temporary("_AR.jpg")), readFile(applicationFolder() + "/original.jpg"));
    EXPECT_EQ(scanning.text("Notebook1"), "Compressio");
    scanning.click("BtnEscanner").click("BitBtn2").click("BtnFinalitzar");
    EXPECT_TRUE(form_registre_de_documents->imatge_capturada->nom_imatge_automatic);
}

}  // namespace
}  // namespace kelpo::test
