#include "catalogue_search/authorities/thesaurus.h"

#include "catalogue/documents.h"
#include "catalogue_search/authorities/authority_lists.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

void requireText(const QString& term) {
    if (term.isEmpty()) throw Error("Cal escriure el text del descriptor");
}

}  // namespace

void Thesaurus::addMainTerm(const QString& term) const {
    requireText(term);
    db::execute("INSERT INTO 'Descriptors.db' (modul, principal, detall) VALUES (:modul, :principal, '')",
                {{"modul", module_}, {"principal", term}});
}

void Thesaurus::addDetail(const QString& mainTerm, const QString& detail) const {
    requireText(detail);
    db::execute("INSERT INTO 'Descriptors.db' (modul, principal, detall) VALUES (:modul, :principal, :detall)",
                {{"modul", module_}, {"principal", mainTerm}, {"detall", detail}});
}

void Thesaurus::renameMainTerm(const QString& from, const QString& to) const {
    requireText(to);
    db::transaction([&] {
        db::execute("UPDATE 'Descriptors.db' SET principal=:nou WHERE modul=:modul AND principal=:principal",
                    {{"nou", to}, {"modul", module_}, {"principal", from}});
        carryIntoDocuments(from, to);
    });
}

void Thesaurus::renameDetail(const QString& mainTerm, const QString& from, const QString& to) const {
    requireText(to);
    db::transaction([&] {
        db::execute(
            "UPDATE 'Descriptors.db' SET detall=:detallnou WHERE modul=:modul AND principal=:principal AND detall=:detall",
            {{"detallnou", to}, {"modul", module_}, {"principal", mainTerm}, {"detall", from}});
        carryIntoDocuments(from, to);
    });
}

void Thesaurus::removeMainTerm(const QString& term) const {
    db::execute("DELETE FROM 'Descriptors.db' WHERE modul=:modul AND principal=:principal",
                {{"modul", module_}, {"principal", term}});
}

void Thesaurus::removeDetail(const QString& mainTerm, const QString& detail) const {
    db::execute("DELETE FROM 'Descriptors.db' WHERE modul=:modul AND principal=:principal AND detall=:detall",
                {{"modul", module_}, {"principal", mainTerm}, {"detall", detail}});
}

void Thesaurus::carryIntoDocuments(const QString& from, const QString& to) const {
    const int room = db::columnsOf("Documents.db")[db::columnsOf("Documents.db").indexOf("descriptors")].size;
    // A superset: the terms are compared whole below.
    const db::Records documents = db::all(
        QString("SELECT nregistre, descriptors FROM 'Documents.db' WHERE descriptors LIKE :pattern AND ") + inModule,
        {{"pattern", '%' + from + '%'}, {"modul", module_}});
    for (const db::Record& document : documents) {
        QStringList terms = descriptorTerms(document["descriptors"].text());
        if (!terms.contains(from)) continue;
        std::ranges::replace(terms, from, to);
        const QString descriptors = terms.join("; ");
        if (descriptors.size() > room)
            throw Error("El canvi no cap als descriptors del document " + document["nregistre"].text());
        db::execute("UPDATE 'Documents.db' SET descriptors=:descriptors WHERE nregistre=:nregistre",
                    {{"descriptors", descriptors}, {"nregistre", document["nregistre"]}});
    }
}

void dropMainTermsWithoutDetails() {
    // Only when there is one, so that a library that may only be read is not written to for nothing.
    const QString bare = " FROM 'Descriptors.db' WHERE detall='' OR detall IS NULL";
    if (db::exists("SELECT principal" + bare)) db::execute("DELETE" + bare);
}

}  // namespace kelpo
