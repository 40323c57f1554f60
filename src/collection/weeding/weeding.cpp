#include "collection/weeding/weeding.h"

#include "catalogue/documents.h"
#include "catalogue/numbering.h"
#include "library/availability.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"

namespace kelpo {
QStringList WeedingCriteria::lines() const {
    QStringList lines;
    if (support) lines << "Suport: " + *support;
    if (series) lines << "Serie: " + *series;
    if (availability) lines << "Disponibilitat: " + *availability;
    if (editedBefore) lines << "Any edició anterior a: " + *editedBefore;
    if (fewerUsesThan)
        lines << "Nº de préstecs/consultes inferior a: " + QString::number(*fewerUsesThan) +
                     (usesSince ? " des de el " + dateText(*usesSince) : QString());
    if (includesUnweedable) lines << "Incloure els no esporgables: Si";
    if (signature) lines << "Amb al signatura: " + *signature;
    if (withdrawnBefore) lines << "Data de baixa anterior a: " + dateText(*withdrawnBefore);
    return lines;
}

int proposeForWeeding(const WeedingCriteria& criteria) {
    // A document whose flag was never set may be weeded.
    QString where = criteria.includesUnweedable ? "WHERE true" : "WHERE (D.no_esporga IS NULL OR D.no_esporga=false)";
    db::Params params;
    const auto add = [&](const auto& value, const QString& condition, const QString& name, const db::Value& bound) {
        if (!value) return;
        where += " AND " + condition;
        params.emplace_back(name, bound);
    };
    add(criteria.support, "D.suport=:suport", "suport", criteria.support.value_or(""));
    add(criteria.series, "D.serie=:serie", "serie", criteria.series.value_or(""));
    add(criteria.availability, "D.disponibilitat=:disponibilitat", "disponibilitat",
        criteria.availability.value_or(""));
    add(criteria.editedBefore, "D.anys<:anys", "anys", criteria.editedBefore.value_or(""));
    add(criteria.signature, "D.signatura LIKE :signatura", "signatura", criteria.signature.value_or("") + '%');
    add(criteria.withdrawnBefore, "D.databaixa<:databaixa", "databaixa", criteria.withdrawnBefore.value_or(QDate()));
    if (criteria.fewerUsesThan) {
        QString uses = "SELECT COUNT(P.nregistre) FROM 'Prestecs.db' P WHERE P.nregistre=D.nregistre";
        if (criteria.usesSince) {
            uses += " AND P.d_retornat>:d_retornat";
            params.emplace_back("d_retornat", *criteria.usesSince);
        }
        where += " AND (" + uses + ")<:limit";
        params.emplace_back("limit", *criteria.fewerUsesThan);
    }
    return db::transaction([&] {
        db::execute("DELETE FROM 'Esporga.db'");
        return db::execute("INSERT INTO 'Esporga.db' (nregistre) SELECT D.nregistre FROM 'Documents.db' D " + where,
                           params);
    });
}

db::Records weedingProposal() {
    return db::all(
        "SELECT A.nregistre, B.titol, B.signatura FROM 'Esporga.db' A, 'Documents.db' B "
        "WHERE A.nregistre=B.nregistre");
}

std::optional<QString> withdrawDocument(const QString& number) {
    return db::transaction([&]() -> std::optional<QString> {
        if (isLentOrReserved(number))
            return "Aquest document no es pot donar de baixa per que està en préstec o reservat";
        const QString withdrawn = nameOf(Availability::Withdrawn);
        if (db::exists("SELECT nregistre FROM 'Documents.db' WHERE nregistre=:nregistre AND disponibilitat=:baixa",
                       {{"nregistre", number}, {"baixa", withdrawn}}))
            return "Aquest document ja està en 'Baixa'";
        if (!isRegisterNumberTaken(number)) return "Aquest document no existeix!";
        db::execute("UPDATE 'Documents.db' SET disponibilitat=:baixa, databaixa=:today WHERE nregistre=:nregistre",
                    {{"baixa", withdrawn}, {"today", today()}, {"nregistre", number}});
        return std::nullopt;
    });
}

std::optional<QString> removeDocument(const QString& number) {
    return db::transaction([&]() -> std::optional<QString> {
        if (isLentOrReserved(number)) return "El document no pot ser eliminat per que està en prèstec o reservat";
        if (!isRegisterNumberTaken(number)) return "El document no existeix!";
        deleteDocument(number);
        return std::nullopt;
    });
}

}  // namespace kelpo
