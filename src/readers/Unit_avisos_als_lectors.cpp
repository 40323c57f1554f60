#include "readers/Unit_avisos_als_lectors.h"

#include "readers/readers.h"

namespace kelpo {
namespace {

const QString allCategories = "Totes les categories";

QStringList letters() {
    QStringList all;
    for (char letter = 'A'; letter <= 'Z'; ++letter) all << QString(QChar(letter));
    return all;
}

}  // namespace

Tform_avisos_als_lectors::Tform_avisos_als_lectors() : Form("form_avisos_als_lectors", "Avisos als lectors") {
    ComboBox1->editable().items(QStringList{allCategories} + categoryNames());
    ComboBox2->editable().items({"Indiferent", "Habilitats", "Deshabilitats"});
    ComboBox3->editable().upperCase().characters(6).items(letters());
    ComboBox4->editable().upperCase().characters(6).items(letters());
    ComboBox1->setText(allCategories);
    ComboBox2->setText("Indiferent");
    ComboBox3->setText("A");
    ComboBox4->setText("Z");
    Memo1->lines(6);
    BtnVist->hint("Gravar [Ctrl+G]").onClick([this] { append(); });
    BtnSortir->hint("Sortir [Ctrl+F4]");
    CGauge1->setMaximum(1);
    Label1->look(Look::Caption).wrap().shows([this] {
        if (added_.isEmpty()) return QString();
        const QString readers = reached_ == 1 ? "1 lector" : QString("%1 lectors").arg(reached_);
        return added_ == choice() ? "L'avís s'ha afegit a " + readers + "."
                                  : "L'últim avís es va afegir a " + readers + ".";
    });

    setLeastSize(520, 0);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        Fields{{"Categories", ComboBox1},
               {"Habilitació:", ComboBox2},
               {"Cognoms de la:", Row{ComboBox3, "a la:", ComboBox4, Spacer}},
               {"", CheckBox1},
               {"Text de l'avís:", Memo1},
               {"Progrés", CGauge1},
               {"", Label1}},
    });
}

void Tform_avisos_als_lectors::append() {
    const QString notice = Memo1->text();
    if (notice.trimmed().isEmpty()) return warn("Cal escriure el text de l'avís.");
    if (added_ == choice()) return inform("Aquest avís ja s'ha afegit a aquests lectors.");

    const Hold hold(this);
    CGauge1->start(1);
    NoticeReaders readers{.fromSurnames = ComboBox3->text(),
                          .toSurnames = ComboBox4->text(),
                          .evenWithoutPublicity = CheckBox1->isChecked()};
    if (ComboBox1->text() != allCategories) readers.category = ComboBox1->text();
    if (ComboBox2->text() == "Habilitats") readers.state = NoticeReaders::Enabled;
    if (ComboBox2->text() == "Deshabilitats") readers.state = NoticeReaders::Disabled;
    reached_ = appendNotice(notice, readers);
    added_ = choice();
    CGauge1->advance();
    CGauge1->setValue(0);
}

QStringList Tform_avisos_als_lectors::choice() const {
    return {ComboBox1->text(),
            ComboBox2->text(),
            ComboBox3->text(),
            ComboBox4->text(),
            CheckBox1->isChecked() ? "Si" : "No",
            Memo1->text()};
}

}  // namespace kelpo
