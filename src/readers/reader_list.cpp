#include "readers/reader_list.h"

#include "schema/schema.h"

namespace kelpo {
namespace {

const QString alphabet = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ";

/// One prefix for each way of writing the letter, so that the index of surnames serves.
QString surnamesStartingWith(QChar letter) {
    static const QMap<QChar, QString> accented{{'A', "ÁÀ"}, {'E', "ÉÈ"}, {'I', "Í"}, {'O', "ÓÒ"}, {'U', "ÚÙ"}};
    const QString capitals = letter + accented.value(letter);
    QStringList conditions;
    for (const QChar initial : capitals + capitals.toLower())
        conditions << "cognoms LIKE " + db::quoted(initial + QString('%'));
    return '(' + conditions.join(" OR ") + ')';
}

}  // namespace

ReaderList::ReaderList(Form& form, const QString& order)
    : TabControl1(form.make<TabStrip>("TabControl1")), DBGrid1(form.make<Grid>("DBGrid1")) {
    TabControl1->items(QStringList("Tots") + alphabet.split("", Qt::SkipEmptyParts)).noTabStop();
    TabControl1->onChange([this, &form] {
        form.focus(DBGrid1);
        showChosenTab();
    });
    DBGrid1->show(
        rows,
        {{"DNI:", "dni", 12, "dni"}, {"Cognoms:", "cognoms", 28, "cognoms, dni"}, {"Nom:", "nom", 22, "nom, dni"}});
    DBGrid1->lines(15);
    for (int tab = 1; tab <= alphabet.size(); ++tab)
        for (const QString modifier : {"", "Shift+"})
            DBGrid1->onKey(modifier + alphabet[tab - 1], [this, tab] {
                TabControl1->setIndex(tab);
                showChosenTab();
            });

    rows.orderBy(order).bind("anonymous", anonymousReader);
    showChosenTab();
}

void ReaderList::showChosenTab() {
    const int tab = TabControl1->index();
    rows.where("dni<>:anonymous AND " + (tab == 0 ? "cognoms<>''" : surnamesStartingWith(alphabet[tab - 1])));
    rows.open();
    if (tab > 0) narrowed();
}

}  // namespace kelpo
