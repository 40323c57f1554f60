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

/// What comes right after every text that begins with `last`, in the dictionary order; empty after Z.
QString followingInitial(const QString& last) {
    const QString bound = last.trimmed().toUpper();
    if (bound.isEmpty() || bound.back() >= 'Z') return {};
    return bound.chopped(1) + QChar(bound.back().unicode() + 1);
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

/// One statement, so that the notice reaches all of them or none. The surnames go by their initial, whatever its case
/// or accent, since the dictionary order only tells those apart among equals.
void Tform_avisos_als_lectors::append() {
    const QString notice = Memo1->text();
    if (notice.trimmed().isEmpty()) return warn("Cal escriure el text de l'avís.");
    if (added_ == choice()) return inform("Aquest avís ja s'ha afegit a aquests lectors.");

    const Hold hold(this);
    CGauge1->start(1);
    QString condition = "WHERE dni<>'0000000000'";
    db::Params params{{"separator", "\n"}, {"notice", notice}};
    if (const QString from = ComboBox3->text().trimmed(); !from.isEmpty()) {
        condition += " AND cognoms>=:from";
        params.emplace_back("from", from);
    }
    if (ComboBox1->text() != allCategories) {
        condition += " AND categoria=:categoria";
        params.emplace_back("categoria", ComboBox1->text());
    }
    if (ComboBox2->text() == "Habilitats") condition += " AND deshabilit=false";
    if (ComboBox2->text() == "Deshabilitats") condition += " AND deshabilit=true";
    if (!CheckBox1->isChecked()) condition += " AND publicitat=false";
    if (const QString after = followingInitial(ComboBox4->text()); !after.isEmpty()) {
        condition += " AND cognoms<:after";
        params.emplace_back("after", after);
    }
    reached_ = db::execute("UPDATE 'Lectors.db' SET avisos=avisos+:separator+:notice " + condition, params);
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
