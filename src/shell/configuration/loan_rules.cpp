#include "shell/configuration/loan_rules.h"

#include "library/supports.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

void addEmptyRule(const QString& category, const QString& support) {
    db::execute("INSERT INTO 'Prestabilitat.db' VALUES (:categoria, :suport, 0, 0, 0, 0, 0, 0, 0)",
                {{"categoria", category}, {"suport", support}});
}

void checkCategoryNameFree(const QString& name) {
    if (name.trimmed().isEmpty()) throw Error("Cal indicar el nom de la categoria.");
    if (db::exists("SELECT categoria FROM 'Categories.db' WHERE categoria=:name", {{"name", name}}))
        throw Error("Ja existeix una categoria amb aquest nom.");
}

int seriesOf(const QString& support) {
    return db::count("SELECT COUNT(*) FROM 'SuportSerie.db' WHERE suport=:suport", {{"suport", support}});
}

}  // namespace

void beforeAddingCategory(const QString& name) {
    checkCategoryNameFree(name);
    for (const QString& support : definedSupports()) addEmptyRule(name, support);
}

void beforeRenamingCategory(const QString& former, const QString& name) {
    checkCategoryNameFree(name);
    const db::Params names{{"name", name}, {"former", former}};
    db::execute("UPDATE 'Prestabilitat.db' SET categoria=:name WHERE categoria=:former", names);
    db::execute("UPDATE 'Lectors.db' SET categoria=:name WHERE categoria=:former AND NOT categoria IS NULL", names);
}

void checkCategoryUnused(const QString& name) {
    if (db::exists("SELECT dni FROM 'Lectors.db' WHERE categoria=:name AND NOT categoria IS NULL", {{"name", name}}))
        throw Error("No es pot eliminar per que hi han lectors que tenen adjudicada aquesta categoria");
}

void beforeRemovingCategory(const QString& name) {
    checkCategoryUnused(name);
    db::execute("DELETE FROM 'Prestabilitat.db' WHERE categoria=:name", {{"name", name}});
}

bool beforeAddingSeries(const QString& support, const QString& series) {
    if (db::exists("SELECT suport FROM 'SuportSerie.db' WHERE suport=:suport AND serie=:serie",
                   {{"suport", support}, {"serie", series}}))
        throw Error(QString("El suport '%1' ja té la sèrie '%2'.").arg(support, series));
    if (seriesOf(support) > 0) return false;
    for (const QString& category : db::texts("SELECT categoria FROM 'Categories.db'")) addEmptyRule(category, support);
    return true;
}

void checkSeriesUnused(const QString& support, const QString& series) {
    if (db::exists("SELECT suport FROM 'Documents.db' WHERE suport=:suport AND (:is_last OR serie=:serie)",
                   {{"suport", support}, {"serie", series}, {"is_last", seriesOf(support) < 2}}))
        throw Error("Aquest 'Suport - Serie' no es pot eliminar per que hi ha documents d'aquest tipus");
}

void beforeRemovingSeries(const QString& support, const QString& series) {
    checkSeriesUnused(support, series);
    if (seriesOf(support) < 2)
        db::execute("DELETE FROM 'Prestabilitat.db' WHERE suport=:suport", {{"suport", support}});
}

}  // namespace kelpo
