#include "reports/mailings/reader_groups.h"

#include "platform/base/text.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

const QString allCategories = "Totes les categories", eitherState = "Indiferent", enabled = "Habilitats",
              disabled = "Deshabilitats";

/// Every reader's surname, in the dictionary order.
QStringList surnamesInOrder() {
    return db::textsInDictionaryOrder("SELECT cognoms FROM 'Lectors.db' WHERE NOT dni=:anonymous",
                                      {{"anonymous", anonymousReader}});
}

}  // namespace

db::Records ReaderGroup::readers(const QString& columns, const QString& joins, const QString& order) const {
    QString where = "NOT A.dni=:anonymous";
    db::Params params{{"anonymous", anonymousReader}};
    if (category != allCategories) {
        where += " AND A.categoria=:category";
        params.emplace_back("category", category);
    }
    if (enabledState == enabled) where += " AND A.deshabilit=false";
    if (enabledState == disabled) where += " AND A.deshabilit=true";
    if (!includesUnwilling) where += " AND A.publicitat=false";

    // The range of surnames and the order are the program's: the server would work out the dictionary order's key of
    // every reader's surname, name and card number, which over a large library takes seconds.
    const std::string first = fromSurname.toStdString(), last = toSurname.toStdString();
    db::Records readers;
    int surnameAt = -1;
    db::forEachRow(
        "SELECT " + columns + " FROM 'Lectors.db' A" + joins + " WHERE " + where, params,
        [&](const db::Record& reader) {
            if (surnameAt < 0) surnameAt = reader.columns().indexOf("cognoms");
            const std::string surname = reader.at(surnameAt).text().toStdString();
            if (surname.empty() || dictionaryCompare(surname, first) < 0 || dictionaryCompare(surname, last) > 0)
                return;
            readers.push_back(reader);
        });
    db::sortInDictionaryOrder(readers, {order, "dni"});
    return readers;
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
