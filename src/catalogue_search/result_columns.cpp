#include "catalogue_search/result_columns.h"

namespace kelpo {
namespace {

struct ResultColumn {
    QString item, field;
    int characters;
    QString title = item;
};

constexpr int defaultColumns = 5;

const ResultColumn resultColumns[] = {
    {"Nº Registre", "nregistre", 12},
    {"Títol", "titol", 17},
    {"Autor", "autor", 17},
    {"Signatura", "signatura", 17},
    {"Disponibilitat", "disponibilitat", 17},
    {"Any edició", "anys", 9},
    {"CDU", "cdu", 17},
    {"Ciutat edició", "ciutat", 17},
    {"Col·lecció", "colleccio", 17},
    {"Data alta", "dataalta", 11},
    {"Data baixa", "databaixa", 11},
    {"Donació", "donacio", 17},
    {"Editorial", "editorial", 17},
    {"En revisió", "revisio", 8},
    {"Idioma", "idioma", 17},
    {"ISBN / ISSN", "isbn", 17},
    {"Nº de la col·lecció", "ncolleccio", 13, "Nº col·lecció"},
    {"Pais edició", "pais", 10},
    {"Sub títol", "sub_titol", 17},
    {"Suport", "suport", 17},
};

}  // namespace

QStringList allColumnItems() {
    QStringList items;
    for (const ResultColumn& column : resultColumns) items << column.item;
    return items;
}

QStringList defaultColumnItems() {
    return allColumnItems().first(defaultColumns);
}

QStringList itemsOf(const std::vector<GridColumn>& columns) {
    QStringList items;
    for (const GridColumn& column : columns)
        items << std::ranges::find(resultColumns, column.field, &ResultColumn::field)->item;
    return items;
}

std::vector<GridColumn> columnsFor(const QStringList& items) {
    std::vector<GridColumn> columns;
    for (const QString& item : items) {
        const ResultColumn& column = *std::ranges::find(resultColumns, item, &ResultColumn::item);
        columns.push_back({column.title, column.field, column.characters, column.field});
    }
    return columns;
}

std::vector<GridColumn> firstColumns() {
    std::vector<GridColumn> columns = columnsFor(defaultColumnItems());
    columns[1].width = Stretch;
    columns[2].width = 31;
    return columns;
}

QString sortText(const GridColumn& column) {
    if (column.field == "nregistre") return "Nº de registre.";
    return column.field == "suport" ? column.title : column.title + '.';
}

}  // namespace kelpo
