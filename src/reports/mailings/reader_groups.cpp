#include "reports/mailings/reader_groups.h"

#include "upgrade/schema.h"

namespace kelpo {
namespace {

const QString allCategories = "Totes les categories", eitherState = "Indiferent", enabled = "Habilitats",
              disabled = "Deshabilitats";

}  // namespace

std::pair<QString, db::Params> ReaderGroup::condition() const {
    QString where = "NOT A.dni=:anonymous";
    db::Params params{{"anonymous", anonymousReader}, {"from", fromSurname}, {"to", toSurname}};
    if (category != allCategories) {
        where += " AND A.categoria=:category";
        params.emplace_back("category", category);
    }
    if (enabledState == enabled) where += " AND A.deshabilit=false";
    if (enabledState == disabled) where += " AND A.deshabilit=true";
    where += " AND A.cognoms>=:from AND A.cognoms<=:to";
    if (!includesUnwilling) where += " AND A.publicitat=false";
    return {where, params};
}

ReaderGroupChoice::ReaderGroupChoice(Form& form, Typing typing)
    : ComboBox1(form.make<Combo>("ComboBox1")),
      ComboBox2(form.make<Combo>("ComboBox2")),
      ComboBox3(form.make<Combo>("ComboBox3")),
      ComboBox4(form.make<Combo>("ComboBox4")),
      CheckBox1(form.make<CheckBox>("CheckBox1", "Incloure els que no desitjen publicitat")) {
    if (typing == Typed) {
        ComboBox1->editable();
        ComboBox2->editable();
    }
    ComboBox1->items(QStringList{allCategories} + db::texts("SELECT categoria FROM 'Categories.db'")).setIndex(0);
    ComboBox2->items({eitherState, enabled, disabled}).setIndex(0);
    const QStringList surnames = db::texts("SELECT cognoms FROM 'Lectors.db' WHERE NOT dni=:anonymous ORDER BY cognoms",
                                           {{"anonymous", anonymousReader}});
    ComboBox3->items(surnames).setIndex(0);
    ComboBox4->items(surnames).setIndex(int(surnames.size()) - 1);
}

ReaderGroup ReaderGroupChoice::group() const {
    return {ComboBox1->text(), ComboBox2->text(), ComboBox3->text(), ComboBox4->text(), CheckBox1->isChecked()};
}

Item ReaderGroupChoice::fields() const {
    return Column{
        Fields{{"Categories", ComboBox1},
               {"Habilitació:", ComboBox2},
               {"Del cognom:", ComboBox3},
               {"al cognom:", ComboBox4}},
        CheckBox1,
    };
}

}  // namespace kelpo
