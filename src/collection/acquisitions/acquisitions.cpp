#include "collection/acquisitions/acquisitions.h"

namespace kelpo {
namespace {

/// The documents that share one text of descriptors, counted together: a term is in all of them or in none.
struct SameDescriptors {
    QString text;
    int documents = 0, loans = 0;
};

struct Usage {
    int documents = 0, loans = 0;
};

class Catalogue {
public:
    Catalogue() {
        // The loan rows of each document are counted once, and the terms are then looked for in memory.
        QHash<QString, int> loans;
        for (const db::Record& row : db::all("SELECT nregistre, COUNT(*) AS n FROM 'Prestecs.db' GROUP BY nregistre"))
            loans[row["nregistre"].text()] = row["n"].integer();
        QHash<QString, int> byText;
        for (const db::Record& row :
             db::all("SELECT nregistre, descriptors FROM 'Documents.db' WHERE NOT descriptors IS NULL")) {
            const QString text = row["descriptors"].text();
            if (!byText.contains(text)) {
                byText.insert(text, int(groups_.size()));
                groups_.push_back({text});
            }
            SameDescriptors& group = groups_[byText.value(text)];
            group.documents += 1;
            group.loans += loans.value(row["nregistre"].text());
        }
        documents_ = db::count("SELECT COUNT(*) FROM 'Documents.db'");
        loans_ = db::count("SELECT COUNT(*) FROM 'Prestecs.db'");
    }

    /// Of the documents whose descriptors hold the term, and the detail too when there is one.
    Usage of(const QString& term, const std::optional<QString>& detail = {}) const {
        Usage usage;
        for (const SameDescriptors& group : groups_)
            if (group.text.contains(term) && (!detail || group.text.contains(*detail))) {
                usage.documents += group.documents;
                usage.loans += group.loans;
            }
        return usage;
    }

    void store(const QString& mainTerm, const QString& detail, Usage usage) const {
        const auto share = [](int part, int whole) { return whole == 0 ? 0.0 : float(double(part) * 100 / whole); };
        db::insert("Adquisicions.db", {{"principal", mainTerm},
                                       {"detall", detail},
                                       {"n_existencies", usage.documents},
                                       {"n_consultes", usage.loans},
                                       {"proporcioexistencies", share(usage.documents, documents_)},
                                       {"proporcioconsultes", share(usage.loans, loans_)}});
    }

private:
    std::vector<SameDescriptors> groups_;
    int documents_ = 0, loans_ = 0;
};

/// Stores the rows of one calculation, and counts them.
class Calculation {
public:
    Calculation(const AcquisitionsRequest& request, const AcquisitionsProgress& progress)
        : request_(request), progress_(progress) {}

    int stored() const { return stored_; }

    void CalcularPrincipals() {
        const QStringList mainTerms = db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'");
        for (int done = 0; const QString& mainTerm : mainTerms) {
            keep(mainTerm, {}, catalogue_.of(mainTerm));
            progress_.mainTerms(++done, int(mainTerms.size()) + 1);
        }
    }

    void CalcularDetall() {
        const db::Records pairs =
            db::all("SELECT DISTINCT principal, detall FROM 'Descriptors.db' WHERE principal=:principal",
                    {{"principal", request_.mainTerm}});
        for (int done = 0; const db::Record& pair : pairs) {
            keep(pair["principal"].text(), pair["detall"].text(),
                 catalogue_.of(pair["principal"].text(), pair["detall"].text()));
            progress_.mainTerms(++done, int(pairs.size()) + 1);
        }
    }

    /// Every detail of a used main term, as often as it is listed: one listed in two modules counts twice. Terms
    /// without documents are not left out here.
    void CalcularTotsDetallats() {
        const QStringList mainTerms = db::texts("SELECT DISTINCT principal FROM 'Descriptors.db'");
        for (int done = 0; const QString& mainTerm : mainTerms) {
            progress_.mainTerms(++done, int(mainTerms.size()) + 1);
            const Usage usage = catalogue_.of(mainTerm);
            if (usage.loans == 0) {
                if (request_.keepsWithoutLoans) store(mainTerm, {}, usage);
                continue;
            }
            store(mainTerm, {}, usage);
            const QStringList details = db::texts("SELECT detall FROM 'Descriptors.db' WHERE principal = :principal",
                                                  {{"principal", mainTerm}});
            for (int each = 0; const QString& detail : details) {
                const Usage both = catalogue_.of(mainTerm, detail);
                if (both.loans > 0 || request_.keepsWithoutLoans) store(mainTerm, detail, both);
                progress_.details(++each, int(details.size()));
            }
        }
    }

private:
    void keep(const QString& mainTerm, const QString& detail, Usage usage) {
        if ((request_.keepsWithoutDocuments || usage.documents > 0) && (request_.keepsWithoutLoans || usage.loans > 0))
            store(mainTerm, detail, usage);
    }
    void store(const QString& mainTerm, const QString& detail, Usage usage) {
        catalogue_.store(mainTerm, detail, usage);
        ++stored_;
    }

    const AcquisitionsRequest& request_;
    const AcquisitionsProgress& progress_;
    const Catalogue catalogue_;
    int stored_ = 0;
};

}  // namespace

int computeAcquisitions(const AcquisitionsRequest& request, const AcquisitionsProgress& progress) {
    return db::transaction([&] {
        db::execute("DELETE FROM 'Adquisicions.db'");
        Calculation calculation(request, progress);
        switch (request.kind) {
            case AcquisitionsKind::MainTerms: calculation.CalcularPrincipals(); break;
            case AcquisitionsKind::DetailsOfOne: calculation.CalcularDetall(); break;
            case AcquisitionsKind::AllDetailed: calculation.CalcularTotsDetallats(); break;
        }
        return calculation.stored();
    });
}

}  // namespace kelpo
