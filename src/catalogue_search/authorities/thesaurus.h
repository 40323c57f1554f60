#pragma once

#include <QString>

namespace kelpo {

/// The descriptor thesaurus of one module: main terms, each with its detail terms.
class Thesaurus {
public:
    explicit Thesaurus(QString module) : module_(std::move(module)) {}

    /// It stays without details only while the window that added it is open.
    void addMainTerm(const QString& term) const;
    void addDetail(const QString& mainTerm, const QString& detail) const;
    /// Also in the descriptors of the module's documents: all of them or none. A rename onto an existing term merges.
    void renameMainTerm(const QString& from, const QString& to) const;
    void renameDetail(const QString& mainTerm, const QString& from, const QString& to) const;
    /// The documents keep the terms.
    void removeMainTerm(const QString& term) const;
    void removeDetail(const QString& mainTerm, const QString& detail) const;

private:
    void carryIntoDocuments(const QString& from, const QString& to) const;

    QString module_;
};

/// Drops the main terms that got no detail, in every module.
void dropMainTermsWithoutDetails();

}  // namespace kelpo
