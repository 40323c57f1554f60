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
};

const Source& sourceOf(Movement movement) {
    static const QString loans = "'Documents.db' B, 'Prestecs.db' A, 'Lectors.db' C",
                         joined = "B.nregistre=A.nregistre AND C.dni=A.dni AND ";
    static const Source sources[] = {
        {"Consulta", "A.dataconsulta", loans, joined, {}, "B.suport", {}},
        {"Reserva", "A.datareserv", loans, joined, "C.categoria", "B.suport", {}},
        {"Préstec", "A.datapreste", loans, joined, "C.categoria", "B.suport", {}},
        {"Devolució", "A.d_retornat", loans, joined + "A.datapreste IS NOT NULL AND ", "C.categoria", "B.suport", {}},
        {{}, "dataalta", "'Lectors.db'", {}, "categoria", {}, {}},
        {{}, "dataalta", "'Documents.db'", {}, {}, "suport", {}},
        {{}, "data", "'Historial_serveis.db'", {}, {}, {}, "grup"},
    };
    return sources[int(movement)];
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

/// A label of each month, as a choice over the month of the day that takes the fewest steps.
QString monthLabel(const QString& day, QString PeriodLabels::*label) {
    QString choice = "CASE";
    for (int month = 1; month <= 12; ++month) {
        const QString text = EtiquetesPeriode(1, month, 2000).*label;
        if (month < 12 && text == EtiquetesPeriode(1, month + 1, 2000).*label) continue;
        choice += QString(" WHEN EXTRACT(MONTH FROM %1)<=%2 THEN %3").arg(day).arg(month).arg(db::quoted(text));
    }
    return choice + " END";
}

/// The weekday's label, by the days since the first of January, whose weekday is known.
QString weekdayLabel(const QString& day, QDate january) {
    QString choice = "CASE";
    for (int offset = 0; offset < 7; ++offset) {
        QStringList days;
        for (int n = offset; n < 366; n += 7) days << QString::number(n);
        const QDate date = january.addDays(offset);
        choice +=
            QString(" WHEN (%1-:gener) IN (%2) THEN %3")
                .arg(day, days.join(','), db::quoted(EtiquetesPeriode(date.dayOfWeek() % 7 + 1, 1, 2000).dia_setmana));
    }
    return choice + " END";
}

/// Adds the movements of one year of the period.
void addMovements(const Source& source, int year, QDate first, QDate last) {
    const QDate january(year, 1, 1);
    const QString& day = source.date;
    db::execute(QString("INSERT INTO 'Estadistiques_avancades.db' (tipus_moviment, categories, suports, dia_setmana, "
                        "n_setmana, mesos, bimestres, trimestres, quatrimestres, semestres, anys, data, grup) "
                        "SELECT %1, %2, %3, %4, NULL, %5, %6, %7, %8, %9, %10, %11, %12 FROM %13 "
                        "WHERE %14%11>=:inici AND %11<=:fi")
                    .arg(source.type.isEmpty() ? "NULL" : db::quoted(source.type), valueOr(source.categories),
                         valueOr(source.suports), weekdayLabel(day, january), monthLabel(day, &PeriodLabels::mesos),
                         monthLabel(day, &PeriodLabels::bimestres), monthLabel(day, &PeriodLabels::trimestres),
                         monthLabel(day, &PeriodLabels::quatrimestres), monthLabel(day, &PeriodLabels::semestres))
                    .arg(db::quoted(QString::number(year)), day, valueOr(source.grup), source.from, source.where),
                {{"gener", january}, {"inici", std::max(first, january)}, {"fi", std::min(last, QDate(year, 12, 31))}});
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
    const int years = first <= last ? last.year() - first.year() + 1 : 0, steps = years + 2;
    const auto tell = [&](int done) {
        if (progress) progress(done, steps);
    };
    return db::transaction([&] {
        tell(0);
        db::execute("DELETE FROM 'Estadistiques_avancades.db'");
        tell(1);
        for (int year = first.year(); year < first.year() + years; ++year) {
            addMovements(sourceOf(movement), year, first, last);
            tell(2 + year - first.year());
        }
        db::Records counts = db::all(QString("SELECT %1 FROM 'Estadistiques_avancades.db' GROUP BY %2 ORDER BY %2")
                                         .arg(selected.join(", "), grouped.join(", ")));
        tell(steps);
        return counts;
    });
}

}  // namespace kelpo
