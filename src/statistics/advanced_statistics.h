#pragma once

#include <QDate>
#include <QStringList>
#include <functional>

#include "platform/database/value.h"

/// Counts one kind of movement over a period, grouped by calendar periods and by category, support or service group.
namespace kelpo {

/// In the order that the window offers them.
enum class Movement { Consultations, Reservations, Loans, Returns, NewReaders, NewDocuments, Services };

/// The items of the list of movements: "Consultes de sala", "Reserves", "Prestecs"...
const QStringList& movementItems();

/// The labels of the calendar periods that a day falls in.
struct PeriodLabels {
    QString dia_setmana, mesos, bimestres, trimestres, quatrimestres, semestres, anys;
};
/// `weekday` from 1, Sunday, to 7, Saturday.
PeriodLabels EtiquetesPeriode(int weekday, int month, int year);

/// What a grouping level may be chosen from, given the levels chosen above it: the six periods, "Anys" first, then
/// the movement's classifications, less those chosen above, never two periods below the year, and, for a movement
/// classified two ways, only the other classification at the third level under "Anys" and one of them.
QStringList levelOptions(Movement movement, const QStringList& chosenAbove);

/// The column of Estadistiques_avancades.db that an option names; only the options of `levelOptions` name one.
QString levelColumn(const QString& option);

/// Counts the movements of the period by the levels. A loan, reservation or consultation counts while its document
/// and its reader are there, with their support and category of now. Estadistiques_avancades.db is filled again with
/// the groups, a row of each with the movement's type and the levels' values, in the same transaction, so that another
/// desk's run cannot mix with this one. The rows given have a column for each level, named as
/// `levelColumn` says, and "count" followed by each level's option with the number of movements of the row, in the
/// order of the levels' values. `progress` is told the steps done of all the steps.
db::Records countMovements(Movement movement, QDate first, QDate last, const QStringList& levels,
                           const std::function<void(int done, int steps)>& progress = {});

}  // namespace kelpo
