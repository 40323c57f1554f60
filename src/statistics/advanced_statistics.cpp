#include "statistics/advanced_statistics.h"

#include <QHash>
#include <array>

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

/// What classifies a movement, besides its day.
enum Class { Category, Support, Group };

struct Source {
    QString type;  ///< `tipus_moviment`
    QString day;   ///< The column of the movement's day.
    QString from, where;
    QString column;  ///< The row's own column that classifies it; none for a loan row.
    Class classified = Category;
    /// Whether a loan row carries its reader's category as well as its document's support.
    bool categorised = true;

    /// A loan row counts while its document and its reader are there, and has their support and category.
    bool ofLoans() const { return column.isEmpty(); }
};

const Source& sourceOf(Movement movement) {
    static const QString loans = "'Prestecs.db'";
    static const Source sources[] = {
        {"Consulta", "dataconsulta", loans, {}, {}, Category, false},
        {"Reserva", "datareserv", loans},
        {"Préstec", "datapreste", loans},
        {"Devolució", "d_retornat", loans, "datapreste IS NOT NULL AND "},
        {{}, "dataalta", "'Lectors.db'", {}, "categoria", Category},
        {{}, "dataalta", "'Documents.db'", {}, "suport", Support},
        {{}, "data", "'Historial_serveis.db'", {}, "grup", Group},
    };
    return sources[int(movement)];
}

/// The texts that classify movements, each kept once and known by its number; 0 is the blank.
class Texts {
public:
    int number(const QString& text) {
        if (text.isEmpty()) return 0;
        auto known = numbers_.constFind(text);
        if (known == numbers_.cend()) {
            known = numbers_.insert(text, int(texts_.size()));
            texts_ << text;
        }
        return *known;
    }
    const QString& operator[](int number) const { return texts_[number]; }

private:
    QHash<QString, int> numbers_;
    QStringList texts_{QString()};
};

/// Movements of one day with the same classes.
struct Kind {
    qint64 day = 0;                ///< Its Julian day.
    std::array<int, 3> classes{};  ///< By `Class`, as numbers of `Texts`.

    bool operator==(const Kind&) const = default;
};

size_t qHash(const Kind& kind, size_t seed = 0) {
    return qHashMulti(seed, kind.day, kind.classes[Category], kind.classes[Support], kind.classes[Group]);
}

using Kinds = QHash<Kind, qint64>;

/// The class of every row of a table by its key, the category of each reader or the support of each document: a key
/// that is not here is a row that is gone.
QHash<QString, int> classesOf(const QString& table, const QString& key, const QString& column, Texts& texts) {
    QHash<QString, int> classes;
    db::forEachRow(QString("SELECT %1, %2 FROM %3").arg(key, column, table), {},
                   [&](const db::Record& row) { classes.insert(row.at(0).text(), texts.number(row.at(1).text())); });
    return classes;
}

/// How many movements of each kind the period has. They are counted as they are read, none kept, so that ten years of
/// loans take the time and the memory of reading them once; a loan's document and reader are looked up in their
/// classes, read beforehand. `classified` is told when those are read.
Kinds kindsOf(const Source& source, QDate first, QDate last, Texts& texts, const std::function<void()>& classified) {
    Kinds kinds;
    const db::Params period{{"inici", first}, {"fi", last}};
    const QString inPeriod = QString("%1%2>=:inici AND %2<=:fi").arg(source.where, source.day);
    if (!source.ofLoans()) {
        classified();
        db::forEachRow(QString("SELECT %1, %2 FROM %3 WHERE %4").arg(source.day, source.column, source.from, inPeriod),
                       period, [&](const db::Record& row) {
                           Kind kind{row.at(0).date().toJulianDay()};
                           kind.classes[source.classified] = texts.number(row.at(1).text());
                           ++kinds[kind];
                       });
        return kinds;
    }
    const QHash<QString, int> supports = classesOf("'Documents.db'", "nregistre", "suport", texts),
                              categories = classesOf("'Lectors.db'", "dni", "categoria", texts);
    classified();
    db::forEachRow(QString("SELECT %1, nregistre, dni FROM %2 WHERE %3").arg(source.day, source.from, inPeriod), period,
                   [&](const db::Record& loan) {
                       const auto support = supports.constFind(loan.at(1).text());
                       const auto category = categories.constFind(loan.at(2).text());
                       if (support == supports.cend() || category == categories.cend()) return;
                       Kind kind{loan.at(0).date().toJulianDay()};
                       kind.classes[Category] = source.categorised ? *category : 0;
                       kind.classes[Support] = *support;
                       ++kinds[kind];
                   });
    return kinds;
}

/// Everything by which the movements of a kind are grouped, under the names of `levelColumn`.
struct KindLabels : PeriodLabels {
    QString categories, suports, grup;
};

KindLabels labelsOf(const Kind& kind, const Texts& texts) {
    const QDate day = QDate::fromJulianDay(kind.day);
    return {EtiquetesPeriode(day.dayOfWeek() % 7 + 1, day.month(), day.year()), texts[kind.classes[Category]],
            texts[kind.classes[Support]], texts[kind.classes[Group]]};
}

QString KindLabels::*labelOf(const QString& column) {
    static const QHash<QString, QString KindLabels::*> labels{
        {"anys", &KindLabels::anys},
        {"semestres", &KindLabels::semestres},
        {"quatrimestres", &KindLabels::quatrimestres},
        {"trimestres", &KindLabels::trimestres},
        {"bimestres", &KindLabels::bimestres},
        {"mesos", &KindLabels::mesos},
        {"categories", &KindLabels::categories},
        {"suports", &KindLabels::suports},
        {"grup", &KindLabels::grup},
    };
    return labels.value(column);
}

using Groups = std::vector<std::pair<QStringList, qint64>>;

/// The movements added up by the values of the levels' labels, in the dictionary's order level by level, a blank (an
/// empty text) first, as the engine orders a grouping.
Groups groupsOf(const Kinds& kinds, const Texts& texts, const std::vector<QString KindLabels::*>& labels) {
    QHash<QStringList, qint64> groups;
    for (const auto& [kind, count] : kinds.asKeyValueRange()) {
        const KindLabels labelled = labelsOf(kind, texts);
        QStringList group;
        for (QString KindLabels::*label : labels) group << labelled.*label;
        groups[group] += count;
    }
    Groups ordered(groups.keyValueBegin(), groups.keyValueEnd());
    std::ranges::sort(ordered, [](const auto& a, const auto& b) {
        return std::ranges::lexicographical_compare(a.first, b.first, dictionaryLess);
    });
    return ordered;
}

const QStringList periods{"Anys", "Semestres", "Quatrimestres", "Trimestres", "Bimestres", "Mesos"};

QStringList classificationsOf(Movement movement) {
    switch (movement) {
        case Movement::Consultations:
        case Movement::NewDocuments: return {"Suports"};
        case Movement::NewReaders: return {"Categories"};
        case Movement::Services: return {"Grup"};
        default: return {"Categories", "Suports"};
    }
}
}  // namespace

const QStringList& movementItems() {
    static const QStringList items{"Consultes de sala", "Reserves",       "Prestecs", "Devolucions",
                                   "Lectors nous",      "Documents nous", "Serveis"};
    return items;
}

PeriodLabels EtiquetesPeriode(int weekday, int month, int year) {
    static const QString months[] = {"01 Gener",    "02 Febrer",  "03 Març",     "04 Abril",
                                     "05 Maig",     "06 Juny",    "07 Juliol",   "08 Agost",
                                     "09 Setembre", "10 Octubre", "11 Novembre", "12 Decembre"};
    static const QString weekdays[] = {"Diumenge", "Dilluns", "Dimarts", "Dimecres", "Dijous", "Divendres", "Dissabte"};
    const auto part = [month](const char* prefix, int months) {
        return prefix + QString::number((month - 1) / months + 1);
    };
    return {weekdays[(weekday - 1) % 7], months[month - 1], part("B", 2), part("T", 3), part("Q", 4), part("S", 6),
            QString::number(year)};
}

QStringList levelOptions(Movement movement, const QStringList& chosenAbove) {
    const QStringList classifications = classificationsOf(movement);
    const bool belowTheYear = std::ranges::any_of(
        chosenAbove, [](const QString& option) { return option != "Anys" && periods.contains(option); });
    const bool onlyTheOtherClassification = classifications.size() == 2 && chosenAbove.size() == 2 &&
                                            chosenAbove[0] == "Anys" && classifications.contains(chosenAbove[1]);
    QStringList options;
    for (const QString& option : periods + classifications) {
        const bool period = periods.contains(option);
        if (chosenAbove.contains(option) || (period && onlyTheOtherClassification) ||
            (period && option != "Anys" && belowTheYear))
            continue;
        options << option;
    }
    return options;
}

QString levelColumn(const QString& option) {
    static const QStringList options = periods + QStringList{"Categories", "Suports", "Grup"};
    if (!options.contains(option)) throw Error(QString("«%1» no és un nivell de detall").arg(option));
    return option.toLower();
}

db::Records countMovements(Movement movement, QDate first, QDate last, const QStringList& levels,
                           const std::function<void(int, int)>& progress) {
    auto columns = std::make_shared<db::Columns>();
    QStringList levelColumns;
    std::vector<QString KindLabels::*> labels;
    for (const QString& level : levels) {
        levelColumns << levelColumn(level);
        labels.push_back(labelOf(levelColumns.back()));
        columns->add({levelColumns.back(), db::Type::Text});
        columns->add({"count" + level, db::Type::Integer});
    }
    constexpr int steps = 4;
    const auto tell = [&](int done) {
        if (progress) progress(done, steps);
    };
    const Source& source = sourceOf(movement);
    // One transaction, so that the movements and the rows that classify them are those of one moment, and so that
    // another desk's run neither mixes its rows with these nor empties them.
    const Groups groups = db::transaction([&] {
        tell(0);
        db::execute("DELETE FROM 'Estadistiques_avancades.db'");
        Texts texts;
        const Kinds kinds = first <= last ? kindsOf(source, first, last, texts, [&] { tell(1); }) : Kinds{};
        tell(2);
        Groups grouped = groupsOf(kinds, texts, labels);
        for (const auto& [group, count] : grouped) {
            db::Params row{{"tipus_moviment", source.type}};
            for (int level = 0; level < group.size(); ++level) row.emplace_back(levelColumns[level], group[level]);
            db::insert("Estadistiques_avancades.db", row);
        }
        return grouped;
    });
    tell(3);
    db::Records counts;
    for (const auto& [group, count] : groups) {
        // Each level carries the count of its group's row, blank values included, so that the lines add up to the
        // totals.
        std::vector<db::Value> values;
        for (const QString& value : group) values.insert(values.end(), {value, count});
        counts.emplace_back(columns, std::move(values));
    }
    tell(steps);
    return counts;
}

}  // namespace kelpo
