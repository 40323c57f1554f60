#include "reports/mailings/reader_groups.h"

#include "platform/base/text.h"
#include "upgrade/schema.h"

namespace kelpo {
namespace {

const QString allCategories = "Totes les categories", eitherState = "Indiferent", enabled = "Habilitats",
              disabled = "Deshabilitats";

/// Every reader's surname, in the dictionary order. Sorted here: a server works out the order's key row by row, which
/// over the readers of a large library takes a second.
QStringList surnamesInOrder() {
    const QStringList read =
        db::texts("SELECT cognoms FROM 'Lectors.db' WHERE NOT dni=:anonymous", {{"anonymous", anonymousReader}});
    std::vector<QByteArray> texts;
    texts.reserve(size_t(read.size()));
    for (const QString& surname : read) texts.push_back(surname.toUtf8());
    std::ranges::stable_sort(texts, [](const QByteArray& left, const QByteArray& right) {
        return dictionaryCompare(std::string_view(left), std::string_view(right)) < 0;
    });
    QStringList surnames;
    surnames.reserve(read.size());
    for (const QByteArray& text : texts) surnames << QString::fromUtf8(text);
    return surnames;
}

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
    const QStringList surnames = surnamesInOrder();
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
