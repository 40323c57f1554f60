#pragma once

#include <QString>

namespace kelpo {

/// A pending task is nothing but its text.
namespace tasks {

inline const QString downloadVersion = "Descarregar la nova versió del programa";
inline const QString retryVersionCheck = "Reintentar la cerca de noves versions del programa";
inline const QString manageLapsedReservations = "Gestionar les reserves caducades i/o anul·lades";
inline const QString notifyReservations = "Avisar les reserves disponibles";
inline const QString purgeStatistics = "Eliminar dades estadístiques molt antigues";
inline const QString claimOverdueLoans = "Reclamar documents pendents de retornar";
inline const QString notifyExpiringCards = "Avisar carnets apunt de caducar";
inline const QString purgeLoanHistory = "Eliminar historials de préstecs antics";
inline const QString purgeExpiredReaders = "Eliminar lectors amb el carnet caducat";
inline const QString listExcessiveDelays = "Imprimir llistat de lectors morosos en les devolucions";
inline const QString greetBirthdays = "Enviar felicitacions d'aniversaris";
inline const QString addHolidays = "Afegir festius a la llista de dies festius";
inline const QString changeCategories = "Canviar lectors de categoria";
inline const QString purgeAgenda = "Eliminar part de l'historial de l'agenda";
inline const QString purgeLetterCopies = "Eliminar duplicats de documents antics";
inline const QString readDirectorsMail = "Llegir les cartes al director/a";
inline const QString claimPeriodicals = "Reclamar publicacions periòdiques";

}  // namespace tasks

/// Opens the window that does the task. A text that is no task runs nothing.
void runTask(const QString& task);

/// Lists the task on the cover, while it is open, unless it is there already, and starts the reminder.
void AfegirTascaPendent(const QString& task);

}  // namespace kelpo
