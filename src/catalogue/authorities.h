#pragma once

#include <QStringList>

namespace kelpo {

/// A table of names, kept so that a person or a place is always written the same way.
struct AuthorityList {
    const char* table;
    const char* column;   ///< Of Documents.db.
    bool severalNames;    ///< The column holds any number of them, parted by "; ".
    const char* unknown;  ///< What the cataloguer is told of a name that it lacks.

    /// In dictionary order.
    QStringList names() const;
    /// Exactly so: case and blanks count.
    bool has(const QString& name) const;
    void add(const QString& name) const;
    /// Up to ten names that share the typed one, or a half or a third of it; the closest come first.
    QStringList suggestions(const QString& typed) const;
};

namespace authorities {

inline constexpr AuthorityList writers{"Autor.db", "autor", true, "Aquest escriptor no existeix..."};
inline constexpr AuthorityList photographers{"Fotograf.db", "autor", true, "Aquest fotógraf no existeix..."};
inline constexpr AuthorityList directors{"Director.db", "autor", true, "Aquest director no existeix..."};
inline constexpr AuthorityList actors{"Actor.db", "personatges", true, "Aquest actor no existeix..."};
inline constexpr AuthorityList publishers{"Editorial.db", "editorial", true, "Aquesta editorial no existeix..."};
inline constexpr AuthorityList bookSets{"Colleccio.db", "colleccio", false, "Aquesta col·lecció no existeix..."};
inline constexpr AuthorityList photoSets{"Collecciofoto.db", "colleccio", false, "Aquesta col·lecció no existeix..."};
inline constexpr AuthorityList producers{"Productor.db", "editorial", true, "Aquest productor no existeix..."};
inline constexpr AuthorityList filmSets{"Collecciofilm.db", "colleccio", false, "Aquesta col·lecció no existeix..."};
inline constexpr AuthorityList languages{"Idioma.db", "idioma", false, "Aquest idioma no existeix..."};
inline constexpr AuthorityList cities{"Ciutat.db", "ciutat", false, "Aquesta ciutat no existeix..."};
inline constexpr AuthorityList countries{"Pais.db", "pais", false, "Aquest país no existeix..."};

}  // namespace authorities
}  // namespace kelpo
