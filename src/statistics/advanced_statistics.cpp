#include "statistics/advanced_statistics.h"

#include "platform/base/error.h"
#include "platform/database/database.h"

namespace kelpo {
namespace {

struct Source {
    QString type;  ///< `tipus_moviment`
    QString date;  ///< The day of the movement.
    QString from, where;
    QString categories, suports, grup;  ///< Columns, or empty for a blank.
    bool ofLoans = false;               ///< Whose support and category are those of the document and the reader.
};

/// A loan row counts while its document and its reader are there; each is looked up in the key of its table alone,
/// and its support or category is told apart by the lists of the keys of each (`classified`).
const Source& sourceOf(Movement movement) {
    static const QString loans = "'Prestecs.db' A",
                         present =
                             "EXISTS (SELECT nregistre FROM 'Documents.db' WHERE nregistre=A.nregistre) AND "
                             "EXISTS (SELECT dni FROM 'Lectors.db' WHERE dni=A.dni) AND ";
    static const Source sources[] = {
        {"Consulta", "A.dataconsulta", loans, present, {}, "suport", {}, true},
        {"Reserva", "A.datareserv", loans, present, "categoria", "suport", {}, true},
        {"Préstec", "A.datapreste", loans, present, "categoria", "suport", {}, true},
        {"Devolució",
         "A.d_retornat",
         loans,
         present + "A.datapreste IS NOT NULL AND ",
         "categoria",
         "suport",
         {},
         true},
        {{}, "dataalta", "'Lectors.db'", {}, "categoria", {}, {}},
        {{}, "dataalta", "'Documents.db'", {}, {}, "suport", {}},
        {{}, "data", "'Historial_serveis.db'", {}, {}, {}, "grup"},
    };
    return sources[int(movement)];
}

/// What a loan row reads of its document or of its reader.
struct Lookup {
    QString table, key, loanKey;
};

const Lookup* lookupOf(const QString& column) {
    static const Lookup documents{"'Documents.db'", "nregistre", "A.nregistre"},
        readers{"'Lectors.db'", "dni", "A.dni"};
    return column == "suport" ? &documents : column == "categoria" ? &readers : nullptr;
}

/// The value of a column of the row's own table, or, for a loan row, of its document or of its reader: the value
/// whose keys hold the row's, trying the commonest first. A value that is not among them, a blank one, is NULL.
QString classified(const Source& source, const QString& column, db::Params& params) {
    if (column.isEmpty()) return "NULL";
    const Lookup* lookup = lookupOf(column);
    if (!source.ofLoans || !lookup) return column;
    const QStringList values = db::texts(QString("SELECT %1 FROM %2 WHERE %1 IS NOT NULL GROUP BY %1 ORDER BY COUNT(*) "
                                                 "DESC")
                                             .arg(column, lookup->table));
    if (values.isEmpty()) return "NULL";
    QString choice = "CASE";
    for (const QString& value : values) {
        const QString name = QString("%1%2").arg(column).arg(params.size());
        params.push_back({name, value});
        choice += QString(" WHEN %1 IN (SELECT %2 FROM %3 WHERE %4=:%5) THEN :%5")
                      .arg(lookup->loanKey, lookup->key, lookup->table, column, name);
    }
    return choice + " END";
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

QString valueOr(const QString& column) {
    return column.isEmpty() ? "NULL" : column;
}

/// The label of a number, the labels being given with the highest number that each covers, in ascending order: a
/// choice that halves the labels at each step.
QString labelOf(const QString& number, const std::vector<std::pair<int, QString>>& labels, size_t first, size_t end) {
    if (end - first == 1) return db::quoted(labels[first].second);
    const size_t middle = (first + end) / 2;
    return QString("CASE WHEN %1<=%2 THEN %3 ELSE %4 END")
        .arg(number)
        .arg(labels[middle - 1].first)
        .arg(labelOf(number, labels, first, middle), labelOf(number, labels, middle, end));
}

QString monthLabel(const QString& day, QString PeriodLabels::*label) {
    std::vector<std::pair<int, QString>> labels;
    for (int month = 1; month <= 12; ++month) {
        const QString text = EtiquetesPeriode(1, month, 2000).*label;
        if (month < 12 && text == EtiquetesPeriode(1, month + 1, 2000).*label) continue;
        labels.emplace_back(month, text);
    }
    return labelOf("EXTRACT(MONTH FROM " + day + ")", labels, 0, labels.size());
}

/// EXTRACT(DOW) counts from 0 on Sunday.
QString weekdayLabel(const QString& day) {
    std::vector<std::pair<int, QString>> labels;
    for (int weekday = 1; weekday <= 7; ++weekday)
        labels.emplace_back(weekday - 1, EtiquetesPeriode(weekday, 1, 2000).dia_setmana);
    return labelOf("EXTRACT(DOW FROM " + day + ")", labels, 0, labels.size());
}

/// Adds the movements of the period in one statement: one for each year would cost more than it shows on the gauge.
void addMovements(const Source& source, QDate first, QDate last) {
    const QString& day = source.date;
    db::Params params{{"inici", first}, {"fi", last}};
    const QString categories = classified(source, source.categories, params),
                  suports = classified(source, source.suports, params);
    db::execute(QString("INSERT INTO 'Estadistiques_avancades.db' (tipus_moviment, categories, suports, dia_setmana, "
                        "n_setmana, mesos, bimestres, trimestres, quatrimestres, semestres, anys, data, grup) "
                        "SELECT %1, %2, %3, %4, NULL, %5, %6, %7, %8, %9, %10, %11, %12 FROM %13 "
                        "WHERE %14%11>=:inici AND %11<=:fi")
                    .arg(source.type.isEmpty() ? "NULL" : db::quoted(source.type), categories, suports,
                         weekdayLabel(day), monthLabel(day, &PeriodLabels::mesos),
                         monthLabel(day, &PeriodLabels::bimestres), monthLabel(day, &PeriodLabels::trimestres),
                         monthLabel(day, &PeriodLabels::quatrimestres), monthLabel(day, &PeriodLabels::semestres))
                    .arg("CAST(EXTRACT(YEAR FROM " + day + ") AS CHAR(4))", day, valueOr(source.grup), source.from,
                         source.where),
                params);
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
    QStringList selected, grouped;
    for (const QString& level : levels) {
        const QString column = levelColumn(level);
        // Every row of a group counts, also where a level's value is blank, so that the lines add up to the totals.
        selected << column << "COUNT(*) AS count" + level;
        grouped << column;
    }
    constexpr int steps = 3;
    const auto tell = [&](int done) {
        if (progress) progress(done, steps);
    };
    return db::transaction([&] {
        tell(0);
        db::execute("DELETE FROM 'Estadistiques_avancades.db'");
        tell(1);
        if (first <= last) addMovements(sourceOf(movement), first, last);
        tell(2);
        db::Records counts = db::all(QString("SELECT %1 FROM 'Estadistiques_avancades.db' GROUP BY %2 ORDER BY %2")
                                         .arg(selected.join(", "), grouped.join(", ")));
        tell(steps);
        return counts;
    });
}

}  // namespace kelpo
