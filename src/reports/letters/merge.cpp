#include "reports/letters/merge.h"

#include "library/Unit_modul_dades.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "schema/sealed_settings.h"

namespace kelpo {
namespace {

const char* const placeholders[] = {"<nom>",       "<nom2>",    "<cognoms>",    "<cognoms2>",  "<adreça1>",
                                    "<adreça2>",   "<cp>",      "<poblacio>",   "<barres>",    "<categoria>",
                                    "<maximdocs>", "<avui>",    "<datarenova>", "<totaldocs>", "<paraula_clau>",
                                    "<n_carnet>",  "<avisrsv>", "<docs>",       "<dnaixement>"};

QString documentLines(const db::Record& document, DocumentLayout layout) {
    const auto line = [&](const char* label, const char* column, const char* end = "\n") {
        return label + document[column].text() + end;
    };
    const char* const beside = layout == DocumentLayout::ReminderLetter ? "   " : "\n";
    const QString head =
        line("Títol: ", "titol") + line("Nº de registre: ", "nregistre", beside) + line("Suport: ", "suport");
    if (layout == DocumentLayout::Reservation) return head + line("Data de la reserva: ", "datareserv") + '\n';
    const char* const lentOn = layout == DocumentLayout::ReminderLetter ? "Data de préstec: " : "Data del préstec: ";
    return head + line(lentOn, "datapreste", beside) + line("Data de retorn: ", "dataretorn") + '\n';
}

}  // namespace

db::Record readerWithCategory(const QString& dni) {
    return db::first(
        "SELECT A.*, B.* FROM 'Lectors.db' A LEFT JOIN 'Categories.db' B ON B.categoria=A.categoria WHERE A.dni=:dni",
        {{"dni", dni}});
}

MergeValues readerValues(const db::Record& reader) {
    const auto text = [&](const char* column) { return reader[column].text(); };
    const bool secondName = reader["segonnom"].flag(), secondAddress = reader["segonadres"].flag();
    return {
        {Tag::nom, text("nom")},
        {Tag::nom2, text(secondName ? "nom2" : "nom")},
        {Tag::cognoms, text("cognoms")},
        {Tag::cognoms2, text(secondName ? "cognoms2" : "cognoms")},
        {Tag::adreca1, text(secondAddress ? "adreça12" : "adreça1")},
        {Tag::adreca2, text(secondAddress ? "adreça22" : "adreça2")},
        {Tag::cp, text(secondAddress ? "codiposta2" : "codipostal")},
        {Tag::poblacio, text(secondAddress ? "poblacio2" : "poblacio")},
        {Tag::barres, '*' + text("dni") + '*'},
        {Tag::categoria, text("categoria")},
        {Tag::maximdocs, text("maximvolums")},
        {Tag::avui, dateText(today())},
        {Tag::datarenova, text("datarenova")},
        {Tag::paraula_clau,
         openSetting(keywordColumn, text("paraula_clau"), modul_dades ? modul_dades->alias[sealingKeyLine] : QString())
             .value_or(QString())},
        {Tag::n_carnet, text("dni")},
    };
}

MergeValues withDocuments(MergeValues values, const db::Records& documents, DocumentLayout layout) {
    values[Tag::totaldocs] = QString::number(documents.size());
    QString& list = values[Tag::docs] = QString();
    for (const db::Record& document : documents) list += documentLines(document, layout);
    return values;
}

void CombinarPlantilla(QTextDocument& document, const MergeValues& values) {
    for (const auto& [tag, value] : values) replaceAll(document, placeholders[int(tag)], value);
}

RichText mergeTemplate(const QString& path, const MergeValues& values) {
    RichText document = readRtf(readFile(path));
    CombinarPlantilla(*document, values);
    return document;
}

}  // namespace kelpo
