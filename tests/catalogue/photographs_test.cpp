#include <QDir>
#include <QImageReader>

#include "platform/system/files.h"
#include "support/program_test.h"

namespace kelpo::test {
namespace {

class Photographs : public ProgramTest {
protected:
    Photographs() {
        for (const char* file : {"CD/a.jpg", "CD/b.png", "CD/sub/c.jpg"}) picture(file);
    }
    QString path(const QString& relative) const { return QDir(applicationFolder()).filePath(relative); }
    void picture(const QString& relative) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(path(relative)));
    }
    Window chosen(const QString& source, const QString& destination, const QString& availability = "Consulta") {
        auto capture = open("menu_captura_des_de_cd");
        willChoose(source);
        capture.click("BitBtn2");
        if (!destination.isEmpty()) {
            willChoose(destination);
            capture.click("BitBtn1");
        }
        capture.choose("ComboBox1", "Fotografia").choose("ComboBox2", "FOT");
        return availability.isEmpty() ? capture : capture.choose("ComboBox3", availability);
    }
    QStringList titles() const {
        return db::texts("SELECT titol FROM 'Documents.db' WHERE serie='FOT' ORDER BY nregistre");
    }
};

TEST_F(Photographs, AFolderTreeBecomesCardsAndItsLocalCopiesSkippingTheDestination) {
    const QString destination = path("CD/locals");
    auto capture = chosen(path("CD"), destination).type("Edit4", "Ribas, Pau").shot();
    expectBox("Procés finalitzat: 3 documents registrats.");
    capture.click("BtnCapturar");

    EXPECT_THAT(titles(), ElementsAre(destination + "/sub/c.jpg", destination + "/a.jpg", destination + "/b.png"));
    const db::Record first = library.document("FOT000001");
    EXPECT_EQ(first["p_foto_ar"], path("CD/sub/c.jpg"));
    EXPECT_EQ(first["p_foto_br"], destination + "/sub/c.jpg");
    EXPECT_EQ(first["autor"], "Ribas, Pau");
    EXPECT_EQ(first["disponibilitat"], "Consulta");
    EXPECT_TRUE(first["revisio"].flag());
    EXPECT_TRUE(first["no_esporga"].flag());
    EXPECT_EQ(first["bibliotecari"], "ANNA (10/03/2025)");
    EXPECT_EQ(QImageReader(destination + "/b.png").format(), "jpeg") << "generated, whatever its kind";
    EXPECT_EQ(capture.shot("ended").text("Label5"), "FOT000003");
    EXPECT_EQ(capture.text("Label13"), path("CD/b.png"));
    EXPECT_TRUE(capture.isEnabled("BtnCapturar"));

    capture.click("CheckBox5").click("CheckBox2").choose("RadioGroup1", "La mateixa ruta de captura");
    expectBox("Procés finalitzat");
    capture.click("BtnCapturar");
    EXPECT_EQ(library.count("Documents.db", "serie='FOT'"), 5) << "the top folder's files only";
    EXPECT_EQ(library.document("FOT000004")["p_foto_br"], path("CD/a.jpg"));
    EXPECT_TRUE(library.document("FOT000004")["p_foto_ar"].isBlank());

    capture.click("CheckBox3");
    expectBox("Procés finalitzat: 2 documents registrats.");
    capture.click("BtnCapturar");
    EXPECT_TRUE(library.document("FOT000006")["p_foto_br"].isBlank());

    // The copies that the first run left in the destination are not pictures to register.
    capture.click("CheckBox5");
    expectBox("Procés finalitzat: 3 documents registrats i 3 imatges saltades de la carpeta de destinació.");
    capture.click("BtnCapturar");
    EXPECT_EQ(library.count("Documents.db", "serie='FOT'"), 10);
}

TEST_F(Photographs, ARunThatLacksItsFoldersOrDataIsRefused) {
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {path("CD"), path("Fotos_locals"), "", "Els camps de l'apartat 3 són obligatoris"},
        {"", path("Fotos_locals"), "Consulta", "Cal triar la carpeta d'origen."},
        {path("CD"), "", "Consulta", "Cal triar la carpeta de destinació."},
        {path("CD"), path("CD"), "Consulta", "La carpeta de destinació ha de ser diferent de la d'origen."},
    };
    for (const auto& [source, destination, availability, refusal] : cases) {
        auto capture = chosen(source, destination, availability);
        expectBox(refusal);
        capture.click("BtnCapturar").press("Ctrl+F4");
    }
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("Fotos_locals")));
}

TEST_F(Photographs, AFileThatIsNoPictureStopsTheRunAndTheCardsBeforeItStay) {
    writeFile(path("CD/b.txt"), "no és una imatge");
    auto capture = chosen(path("CD"), path("Fotos_locals"))
                       .click("CheckBox5")
                       .choose("RadioGroup1", "Copiar la imatge i guardarla a...");
    expectBox("L'arxiu no és una imatge: " + path("CD/b.txt"));
    capture.click("BtnCapturar");
    EXPECT_THAT(titles(), ElementsAre(path("Fotos_locals") + "/a.jpg", path("Fotos_locals") + "/b.png"));
    EXPECT_EQ(readFile(path("Fotos_locals/a.jpg")), readFile(path("CD/a.jpg")));
    EXPECT_TRUE(capture.isEnabled("BtnCapturar"));
    EXPECT_TRUE(capture.isEnabled("BtnSortir"));
}

TEST_F(Photographs, TheCheckListsAndMarksOnlyPhotographsThatLostTheirPicture) {
    const QString kept = library.addDocument("Kept", {{"nregistre", "FOT000001"}, {"p_foto_br", path("CD/a.jpg")}});
    const QString lost = library.addDocument("Lost", {{"nregistre", "FOT000002"}, {"p_foto_br", path("CD/z.jpg")}});
    const QString blank = library.addDocument("Blank", {{"nregistre", "FOT000003"}});
    const QString book = library.addDocument("Book", {{"p_foto_br", path("CD/z.jpg")}});

    auto check = open("menu_comprovador_de_fotografies").click("BtnVist").shot();
    EXPECT_EQ(check.text("Memo1"), "FOT000002   ->   " + path("CD/z.jpg") + "\nFOT000003   ->   ");
    EXPECT_FALSE(library.document(kept)["revisio"].flag());
    EXPECT_TRUE(library.document(lost)["revisio"].flag());
    EXPECT_TRUE(library.document(blank)["revisio"].flag());
    EXPECT_FALSE(library.document(book)["revisio"].flag());
}

}  // namespace
}  // namespace kelpo::test
