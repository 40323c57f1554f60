#include "programs/setup/sample.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <map>
#include <random>
#include <set>

#include "library/availability.h"
#include "library/passwords.h"
#include "library/rights.h"
#include "library/users.h"
#include "platform/base/text.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "programs/setup/sample_words.h"
#include "schema/schema.h"
#include "statistics/daily_counters.h"

namespace kelpo {
namespace {

constexpr int photographs = 8;

QDate pastSunday(QDate day) {
    return day.addDays(day.dayOfWeek() == Qt::Sunday);
}

QString addressPart(const QString& name) {
    static const QRegularExpression notLetters("[^a-z]");
    return name.normalized(QString::NormalizationForm_D).toLower().remove(notLetters);
}

class Sample {
public:
    explicit Sample(SampleSize size)
        : scale_(size == SampleSize::Large ? 100 : 1), days_(size == SampleSize::Large ? 3650 : 730) {}

    void add() {
        addSettingsAndStaff();
        addPhotographs();
        addDocuments();
        inventReaders();
        addMovements();
        addReservations();
        addReaders();
        addAuthorities();
        // After every row that came before them, so that those rows stay as they were.
        addPeriodicals();
        addAgenda();
        addAddressBook();
        addLetters();
        addReadersDueNow();
        // From every row above, as a recalculation of the whole past counts them.
        recomputeCountersFrom(today_.addDays(-days_), 0);
    }

private:
    struct Document {
        QString number;
        int loanDays;  ///< 0 for one that is not lent.
        QDate awayUntil;
        int holder = -1;
    };
    struct Reader {
        QString card;
        QDate born, sanctionEnd;
        int openLoans = 0;
    };

    // The standard's distributions differ between libraries; its engine does not.
    int below(qsizetype bound) { return int(random_() % bound); }
    bool chance(int percent) { return below(100) < percent; }
    const QString& any(const QStringList& list) { return list[below(list.size())]; }
    QString phone(const char* prefix) { return prefix + QString::number(1'000'000 + below(9'000'000)); }

    QString surnames() {
        const QString first = any(words::surnames);
        return first + ' ' + any(words::surnames);
    }

    /// Half of everything is there from the start, and the rest arrives evenly.
    QDate arrival(int index, int count) const { return today_.addDays(-qint64(count - 1 - index) * 2 * days_ / count); }

    /// Some are far more popular than others.
    int arrivedBy(QDate day, qsizetype count) {
        const qint64 arrived = count - 1 - (day.daysTo(today_) + 1) * count / (2 * days_);
        const int index = below(arrived);
        return chance(30) ? index - index % 17 : index;
    }

    QString listed(const QString& table, const QString& name) {
        authorities_[table].insert(name);
        return name;
    }

    QString person(const QString& table) {
        const QString family = chance(scale_ > 1 ? 25 : 3) ? surnames() : any(words::surnames);
        return listed(table, family + ", " + words::names[below(scale_ > 1 ? words::names.size() : 8)]);
    }

    void addSettingsAndStaff() {
        db::execute(
            "UPDATE 'Configuracio.db' SET nom_biblioteca='Biblioteca de Vilaclara', avis_carnet_caducat=true, "
            "e_correu_nom_remitent='Biblioteca de Vilaclara', e_correu_adreça_remitent='biblioteca@vilaclara.example'");
        db::Params user{{"codi", sampleUser}, {"nom", "Mercè Puig Soler"}, {"password2", DesarClau(samplePassword)}};
        for (const RightDescription& each : allRights()) user.emplace_back(each.right.column, true);
        db::insert("Seguretat.db", user);
        addDefaultPreferences(sampleUser);
        for (const db::ColumnDef& column : db::columnsOf("Personalitzacio.db"))
            if (column.name.startsWith("pre_", Qt::CaseInsensitive))
                db::execute("UPDATE 'Personalitzacio.db' SET " + column.name + "=true");

        db::insert("Festius.db", {{"data", pastSunday(today_.addDays(45))}});
        for (const char* service : {"Ordinador 1", "Ordinador 2", "Sala d'estudi"})
            db::insert("Serveis.db", {{"nomservei", service},
                                      {"durada", 60},
                                      {"grup", "A"},
                                      {"data", today_},
                                      {"queda", 0},
                                      {"hora_inici", QTime(0, 0)},
                                      {"hora_final", QTime(0, 0)},
                                      {"avis1", false},
                                      {"avis2", false}});
    }

    QString photograph(int index) const { return photoFolder_ + QString("paisatge%1.jpg").arg(index + 1); }

    /// Ranges of hills under a sun.
    void addPhotographs() {
        for (int index = 0; index < photographs; ++index) {
            QImage image(640, 420, QImage::Format_RGB32);
            const int hue = 20 + index * 28;
            image.fill(QColor::fromHsv(hue, 40, 245));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 250, 225));
            painter.drawEllipse(QPoint(80 + below(480), 90), 42, 42);
            for (int range = 0; range < 4; ++range) {
                QPainterPath hills({0, 420});
                for (int x = 0; x <= 640; x += 64) hills.lineTo(x, 130 + range * 65 + below(70));
                hills.lineTo(640, 420);
                painter.fillPath(hills, QColor::fromHsv(hue, 70 + range * 25, 200 - range * 38));
            }
            painter.end();
            if (!image.save(photograph(index))) throw Error("No es pot escriure l'arxiu " + photograph(index));
        }
    }

    db::Params moduleColumns(const QString& module) {
        if (module == "Fototeca")
            return {{"autor", person("Fotograf.db")},
                    {"colleccio", listed("Collecciofoto.db", "Arxiu de la vila")},
                    {"p_foto_br", photograph(below(photographs))},
                    {"color", "Color"},
                    {"format", "18 x 24"}};
        if (module == "Filmoteca")
            return {{"autor", person("Director.db")},
                    {"personatges", QStringList{person("Actor.db"), person("Actor.db")}.join("; ")},
                    {"editorial", listed("Productor.db", any(words::producers))},
                    {"duracio", 80 + below(60)},
                    {"tipus_so", "Stereo"},
                    {"color", "Color"},
                    {"format", "16:9"},
                    {"clasificacio", "Tots el publics"},
                    {"subtitolacio", chance(70)},
                    {"trailer", chance(40)}};
        db::Params columns{{"autor", person("Autor.db")},
                           {"editorial", listed("Editorial.db", any(words::publishers))},
                           {"isbn", QString::asprintf("978-84-00-%05d-0", below(100'000))}};
        if (chance(40))
            columns.insert(columns.end(), {{"colleccio", listed("Colleccio.db", any(words::collections))},
                                           {"ncolleccio", 1 + below(200)}});
        return columns;
    }

    void addDocuments() {
        const db::Records supports = db::all(
            "SELECT A.suport, A.serie, A.modul, B.n_dies FROM 'SuportSerie.db' A, 'Prestabilitat.db' B "
            "WHERE A.suport=B.suport AND B.categoria='Adult'");
        QHash<QString, int> lastNumber;
        const int count = 2000 * scale_;
        for (int index = 0; index < count; ++index) {
            const db::Record& support = supports[chance(65) ? 0 : below(supports.size())];
            const QString series = support["serie"].text(), module = support["modul"].text();
            const int number = ++lastNumber[series], luck = below(100);
            using enum Availability;
            const Availability availability = luck < 86   ? Loan
                                              : luck < 91 ? ReducedLoan
                                              : luck < 93 ? Weekend
                                              : luck < 98 ? ReadingRoom
                                                          : Withdrawn;
            const words::Subject& subject = words::subjects[below(words::subjects.size())];
            const QString title =
                QStringList{any(words::titleStarts), " ", any(words::titleEnds), any(words::titleTails)}.join("");
            const QDate registered = arrival(index, count);
            documents_.push_back({series + QString::asprintf("%06d", number), luck < 86   ? support["n_dies"].integer()
                                                                              : luck < 91 ? 3
                                                                                          : 0});

            db::Params row = moduleColumns(module);
            const QString shelfMark = subject.cdu + ' ' + upperCase(row.front().second.text().left(3));
            row.insert(row.end(),
                       {{"nregistre", documents_.back().number},
                        {"serie", series},
                        {"numero", number},
                        {"suport", support["suport"]},
                        {"titol", title},
                        {"cdu", subject.cdu},
                        {"signatura", shelfMark},
                        {"anys", registered.year() - below(12)},
                        {"descriptors", subject.principal + "; " + any(subject.details)},
                        {"idioma", listed("Idioma.db", any(words::languages))},
                        {"ciutat", listed("Ciutat.db", any(words::cities))},
                        {"pais", listed("Pais.db", "Espanya")},
                        {"disponibilitat", nameOf(availability)},
                        {"dataalta", registered},
                        {"databaixa", availability == Withdrawn ? std::min(today_, registered.addDays(400)) : QDate()},
                        {"revisio", below(200) == 0},
                        {"no_esporga", chance(5)},
                        {"notes", chance(6) ? "Exemplar dedicat per l'autor." : ""},
                        {"bibliotecari", sampleUser + " (" + dateText(registered) + ')'}});
            db::insert("Documents.db", row);
        }
    }

    void inventReaders() {
        for (int index = 1; index <= 500 * scale_; ++index)
            readers_.push_back(
                {QString::asprintf("%010d", index), today_.addDays(-7 * 365 - below(chance(30) ? 4000 : 27'000))});
    }

    int reservationCount() const { return 30 * scale_; }

    void addMovements() {
        const int count = 10'000 * scale_ - reservationCount();
        for (int row = 0; row < count; ++row) {
            const QDate day = std::min(today_, pastSunday(today_.addDays(-qint64(count - 1 - row) * days_ / count)));
            Document* document = nullptr;
            do document = &documents_[arrivedBy(day, documents_.size())];
            while (document->awayUntil > day);
            if (document->loanDays > 0) {
                addLoan(*document, day);
            } else {
                db::execute(
                    "INSERT INTO 'Prestecs.db' (nregistre, dni, dataconsulta, d_retornat, retornat) VALUES (:document, :dni, :day, :day, 'Si')",
                    {{"document", document->number}, {"dni", anonymousReader}, {"day", day}});
            }
        }
    }

    void addLoan(Document& document, QDate day) {
        do document.holder = arrivedBy(day, readers_.size());
        while (readers_[document.holder].openLoans >= 4);
        Reader& reader = readers_[document.holder];
        const QDate due = pastSunday(day.addDays(document.loanDays));
        const int luck = below(100);
        document.awayUntil = pastSunday(luck < 88 ? day.addDays(1 + below(document.loanDays))
                                                  : due.addDays(1 + below(luck < 98 ? 15 : 170)));

        const bool open = document.awayUntil > today_;
        const qint64 daysLate = due.daysTo(std::min(document.awayUntil, today_));
        reader.openLoans += open;
        if (!open && daysLate > 0)
            reader.sanctionEnd =
                std::max(reader.sanctionEnd, document.awayUntil.addDays(std::min<qint64>(daysLate, 30)));
        // Reminders went out up to a week ago, so some are due now.
        const int reminders = daysLate < 15 ? 0 : int(std::min<qint64>(3, (daysLate + 1) / 16));
        db::execute(
            "INSERT INTO 'Prestecs.db' (nregistre, dni, datapreste, dataretorn, retornat, d_retornat, prorrogat, max_prorrogues, "
            "avismoros, n_avis, data_darrer_avis) VALUES (:document, :dni, :day, :due, :ended, :back, '0', '2', :listed, :reminders, :reminded)",
            {{"document", document.number},
             {"dni", reader.card},
             {"day", day},
             {"due", due},
             {"ended", open ? "No" : "Si"},
             {"back", open ? QDate() : document.awayUntil},
             {"listed", daysLate > 120},
             {"reminders", reminders},
             {"reminded", reminders ? due.addDays(16 * reminders - 8) : day}});
    }

    /// Queues for documents on loan, and documents that wait on the shelf: some readers told, some not, some too late.
    void addReservations() {
        QSet<const Document*> taken;
        for (int left = reservationCount(); left > 0;) {
            const Document& document = documents_[below(documents_.size())];
            const bool onLoan = document.awayUntil > today_;
            if (document.loanDays == 0 || onLoan != (left > reservationCount() * 2 / 5) || taken.contains(&document))
                continue;
            taken.insert(&document);
            const int first = below(readers_.size());
            for (int place = 0, length = onLoan ? 1 + below(2) : 1; place < length && left > 0; ++place) {
                const int reader = (first + place) % int(readers_.size());
                if (reader == document.holder) continue;
                const QDate made = today_.addDays(onLoan ? 0 : -9),
                            deadline = onLoan || left % 2 ? QDate() : today_.addDays(left % 6 ? 2 : -2);
                db::insert("Prestecs.db", {{"nregistre", document.number},
                                           {"dni", readers_[reader].card},
                                           {"datareserv", made},
                                           {"dataavisre", deadline},
                                           {"retornat", "No"},
                                           {"prorrogat", "0"},
                                           {"max_prorrogues", "0"},
                                           {"avismoros", false},
                                           {"n_avis", "0"},
                                           {"data_darrer_avis", made}});
                --left;
            }
        }
    }

    void addReaders() {
        for (int index = 0; const Reader& reader : readers_) {
            const QString name = any(words::names), family = surnames(), town = any(words::towns),
                          street = any(words::streets);
            const QDate joined = arrival(index++, int(readers_.size()));
            const bool lapsed = reader.openLoans == 0 && chance(12);
            db::insert("Lectors.db",
                       {{"dni", reader.card},
                        {"nom", name},
                        {"cognoms", family},
                        {"dnaixement", reader.born},
                        {"categoria", reader.born.addYears(14) > today_   ? "Infantil"
                                      : reader.born.addYears(18) > today_ ? "Juvenil"
                                                                          : "Adult"},
                        {"adreça1", street + ", " + QString::number(1 + below(90))},
                        {"codipostal", town.left(5)},
                        {"poblacio", town.mid(6)},
                        {"provincia", "Barcelona"},
                        {"telefon1", phone("93")},
                        {"telefon2", chance(50) ? phone("60") : QString()},
                        {"e_correu", chance(65) ? addressPart(name) + '.' + addressPart(family.section(' ', 0, 0)) +
                                                      "@correu.example"
                                                : QString()},
                        {"dataalta", joined},
                        {"datasancio", std::max(joined, reader.sanctionEnd)},
                        {"datarenova",
                         lapsed ? std::max(joined, today_.addDays(-1 - below(600))) : today_.addDays(1 + below(729))},
                        {"deshabilit", lapsed && chance(15)},
                        {"publicitat", chance(20)},
                        {"avisrenova", lapsed},
                        {"segonnom", false},
                        {"segonadres", false},
                        {"avisos", chance(2) ? "Es va deixar un paraigua al taulell." : ""},
                        {"bibliotecari", sampleUser},
                        {"paraula_clau", index % 5 == 1 ? "LLUM" : ""}});
        }
    }

    void addAuthorities() {
        for (const auto& [table, names] : authorities_)
            for (const QString& name : names) db::insert(table, {{"nom", name}});
        for (const QString& module : db::texts("SELECT DISTINCT modul FROM 'SuportSerie.db'"))
            for (const words::Subject& subject : words::subjects)
                for (const QString& detail : subject.details)
                    db::insert("Descriptors.db",
                               {{"modul", module}, {"principal", subject.principal}, {"detall", detail}});
    }

    /// Each with its issues in the catalogue, the last one the reference; one is late by more than its margin.
    void addPeriodicals() {
        struct Periodical {
            const char *issn, *title, *publisher, *supplier, *contact;
            int kind;                           ///< 0 daily, 1 weekly, 2 monthly.
            std::vector<int> flags;             ///< The weekdays (1 Monday) or the months ticked.
            int lastArrived, expected, margin;  ///< Days from today.
        };
        const int thursday = (Qt::Thursday - today_.dayOfWeek() + 6) % 7 + 1;
        const std::vector<int> everyMonth{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // clang-format off
        const Periodical periodicals[] = {
            {"0213-4721", "Diari de la Comarca", "Premsa Comarcal", "Distribucions Plana", "Jordi Costa",
             0, {}, 0, 1, 1},
            {"1136-2890", "Vilaclara Setmanal", "Edicions de la Vila", "Distribucions Plana", "Jordi Costa",
             1, {Qt::Thursday}, thursday - 7, thursday, 2},
            {"1130-5541", "Muntanya i Natura", "Cims Editors", "Revistes del Nord", "Marc Costa",
             2, everyMonth, -42, -12, 5},
            {"0212-9868", "El Petit Explorador", "Llanterna Edicions", "Revistes del Nord", "Marc Costa",
             2, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}, -20, 10, 5},
        };
        // clang-format on
        int number = db::scalar("SELECT MAX(numero) FROM 'Documents.db' WHERE serie='REV'").integer();
        for (const Periodical& each : periodicals) {
            const int period = each.kind == 0 ? 1 : each.kind == 1 ? 7 : 30;
            // The issue before the last is lent, as the periodical's rule leaves the earlier ones.
            QString reference;
            for (int issue = 1; issue <= 2; ++issue) {
                const QDate arrived = today_.addDays(each.lastArrived - (2 - issue) * period);
                reference = QString::asprintf("REV%06d", ++number);
                db::insert("Documents.db",
                           {{"nregistre", reference},
                            {"serie", "REV"},
                            {"numero", number},
                            {"suport", "Revista"},
                            {"titol", each.title},
                            {"editorial", listed("Editorial.db", each.publisher)},
                            {"isbn", each.issn},
                            {"ncolleccio", int(arrived.toJulianDay() / period % 1000)},
                            {"cdu", "05"},
                            {"signatura", "05 " + upperCase(QString(each.title).left(3))},
                            {"anys", arrived.year()},
                            {"idioma", listed("Idioma.db", "Català")},
                            {"disponibilitat", nameOf(issue == 2 ? Availability::ReadingRoom : Availability::Loan)},
                            {"dataalta", arrived},
                            {"revisio", false},
                            {"no_esporga", true},
                            {"bibliotecari", sampleUser + " (" + dateText(arrived) + ')'}});
            }
            db::Params row{{"isbn", each.issn},
                           {"titol", each.title},
                           {"editorial", each.publisher},
                           {"nregistre_referencia", reference},
                           {"distribuidor", each.supplier},
                           {"contacta", each.contact},
                           {"adreca1", "Carrer de la Impremta, 12"},
                           {"cp", "08590"},
                           {"poblacio", "Vilaclara"},
                           {"provincia", "Barcelona"},
                           {"pais", "Espanya"},
                           {"telefon1", 938'700'000 + below(99'999)},
                           {"e_correu", addressPart(each.supplier) + "@correu.example"},
                           {"web", "www." + addressPart(each.supplier) + ".example"},
                           {"programacio", each.kind},
                           {"cada", 1},
                           {"data_prevista", today_.addDays(each.expected)},
                           {"marge_dies", each.margin},
                           {"disponibilitat_act", nameOf(Availability::ReadingRoom)},
                           {"disponibilitat_ant", nameOf(Availability::Loan)}};
            for (int flag = 1; flag <= 12; ++flag)
                row.emplace_back(QString("d%1").arg(flag), std::ranges::count(each.flags, flag) > 0);
            db::insert("Publicacions_periodiques.db", row);
        }
    }

    /// The sample's member of staff has a weekly meeting whose alarm rings at the start of the day, or at once for a
    /// sample made earlier.
    void addAgenda() {
        const QTime alarm = std::min(QTime(8, 0), QTime(now().time().hour(), now().time().minute()));
        struct Entry {
            int day;
            const char* activity;
            QTime time, alarm;
            int kind;  ///< 0 once, 1 daily, 2 weekly, 3 monthly.
            std::vector<int> flags;
            bool done = false, everyone = false;
        };
        // clang-format off
        const Entry entries[] = {
            {0, "Reunió de l'equip: préstec interbibliotecari i horari d'estiu", QTime(13, 30), alarm,
             2, {today_.dayOfWeek()}},
            {0, "Visita de l'escola Pompeu Fabra (2n de primària)", QTime(10, 0), {}, 0, {}},
            {-1, "Trucar a Revistes del Nord pel número de Muntanya i Natura", QTime(), {}, 0, {}, true},
            {3, "Enviar les estadístiques del mes a l'Ajuntament", QTime(), {}, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
            {14, "Inventari: la biblioteca tanca al públic", QTime(9, 0), {}, 0, {}, false, true},
        };
        // clang-format on
        for (const Entry& entry : entries) {
            db::Params row{
                {"data", today_.addDays(entry.day)},   {"hora", entry.time},
                {"hora_activa", entry.time.isValid()}, {"activitat", entry.activity},
                {"hora_alarma", entry.alarm},          {"alarma_activa", entry.alarm.isValid()},
                {"fet", entry.done ? "Si" : "No"},     {"codi", entry.everyone ? db::Value() : db::Value(sampleUser)},
                {"programacio", entry.kind},           {"cada", 1}};
            for (int flag = 1; flag <= 12; ++flag)
                row.emplace_back(QString("d%1").arg(flag), std::ranges::count(entry.flags, flag) > 0);
            db::insert("Agenda.db", row);
        }
    }

    /// Bodies and the people who work in them, related both ways.
    void addAddressBook() {
        for (const char* type : {"Fix", "Mòbil", "Feina", "Fax"}) db::insert("Tipustelefons.db", {{"telefons", type}});
        struct Contact {
            const char *name, *letters, *description, *address, *town, *email;
            QString related;
        };
        const Contact contacts[] = {
            {"Ajuntament de Vilaclara", "AJUNTAMENT", "Administració local", "Plaça de la Vila, 1", "08590 Vilaclara",
             "ajuntament@vilaclara.example"},
            {"Roca Vidal, Jordi", "ROCA", "Regidor de Cultura", "Plaça de la Vila, 1", "08590 Vilaclara",
             "jroca@vilaclara.example", "Ajuntament de Vilaclara"},
            {"Escola Pompeu Fabra", "ESCOLA", "Escola de primària", "Carrer de les Escoles, 8", "08590 Vilaclara",
             "escola.fabra@correu.example"},
            {"Serra Pujol, Laia", "SERRA", "Directora de l'escola", "Carrer de les Escoles, 8", "08590 Vilaclara",
             "lserra@correu.example", "Escola Pompeu Fabra"},
            {"Revistes del Nord", "REVISTES", "Distribuïdor de revistes", "Carrer de la Impremta, 12",
             "08591 Sant Roc de Dalt", "comandes@revistesdelnord.example"},
            {"Costa Riera, Marc", "COSTA", "Comercial de Revistes del Nord", "Carrer de la Impremta, 12",
             "08591 Sant Roc de Dalt", "mcosta@revistesdelnord.example", "Revistes del Nord"},
            {"Biblioteca de Riudellops", "BIBLIOTECA", "Préstec interbibliotecari", "Carrer Major, 20",
             "08592 Riudellops", "biblioteca@riudellops.example", "Ajuntament de Vilaclara"},
            {"Llibreria La Plana", "LLIBRERIA", "Proveïdor de llibres", "Rambla, 33", "08590 Vilaclara",
             "comandes@laplana.example"},
        };
        QHash<QString, QString> descriptions;
        for (const Contact& contact : contacts) {
            descriptions[contact.name] = contact.description;
            const QString town = contact.town;
            db::insert("Llibreta adreces.db", {{"Nom", contact.name},
                                               {"Lletresclau", contact.letters},
                                               {"Categoria", contact.description},
                                               {"ADREÇA1", contact.address},
                                               {"Codi postal", town.left(5)},
                                               {"POBLACIO", town.mid(6)},
                                               {"PROVINCIA", "Barcelona"},
                                               {"Telefon1", phone("93")},
                                               {"Tipustel1", "Feina"},
                                               {"Telefon2", phone("60")},
                                               {"Tipustel2", "Mòbil"},
                                               {"Correu_e", contact.email},
                                               {"Notes", "Contacte des de " + QString::number(today_.year() - 3)}});
            if (contact.related.isEmpty()) continue;
            for (const auto& [shown, in] :
                 {std::pair{QString(contact.name), contact.related}, std::pair{contact.related, QString(contact.name)}})
                db::insert("Relacionsllibreta.db",
                           {{"nom", shown}, {"relacionat", in}, {"categoria", descriptions.value(shown)}});
        }
    }

    /// Two letters in the inbox, one waiting for its answer, and two in the history.
    void addLetters() {
        struct Letter {
            int day;
            const char *title, *text;
            int reader;  ///< Of the sample's readers; -1 for none.
            bool answer, read, answered;
        };
        const Letter letters[] = {
            {-2, "Horari d'estiu",
             "Voldria saber si aquest estiu la biblioteca obrirà els dissabtes al matí, com l'any passat.", 2, true,
             false, false},
            {-1, "Gràcies per la sala infantil",
             "Els meus fills s'ho passen molt bé a la nova sala infantil. Moltes gràcies a tot l'equip.", -1, false,
             false, false},
            {-20, "Soroll a la sala d'estudi", "A la tarda hi ha massa soroll a la sala d'estudi.", 6, false, true,
             false},
            {-40, "Més còmics", "Podríeu comprar més còmics en català per als joves?", 9, true, true, true},
        };
        for (const Letter& letter : letters) {
            const QString card = letter.reader < 0 ? QString() : readers_[letter.reader].card;
            const db::Record writer =
                db::first("SELECT nom, cognoms FROM 'Lectors.db' WHERE dni=:dni", {{"dni", card}});
            const QString signature = writer ? writer["nom"].text() + ' ' + writer["cognoms"].text() + ", " + card
                                             : QString("Una mare de Vilaclara");
            db::insert("Cartesdirector.db",
                       {{"data", today_.addDays(letter.day)},
                        {"titol", letter.title},
                        {"text", QString("Sr /Sra Director/a:\n\n%1\n\n%2").arg(letter.text, signature)},
                        {"esperaresposta", letter.answer},
                        {"dni", card},
                        {"llegida", letter.read},
                        {"contestada", letter.answered}});
        }
    }

    /// A child whose birthday is today, in a category that sends greetings; one who has just outgrown the children's
    /// category; and a card that expires within the days of its notice.
    void addReadersDueNow() {
        db::execute("UPDATE 'Categories.db' SET enviar_felicitacio=true WHERE categoria IN ('Infantil', 'Juvenil')");
        struct Due {
            const char *name, *family, *category;
            QDate born, renewal;
        };
        const Due readers[] = {
            {"Júlia", "Ferrer Vidal", "Infantil", today_.addYears(-8), today_.addDays(300)},
            {"Marc", "Soler Pla", "Infantil", today_.addYears(-14).addDays(-10), today_.addDays(200)},
            {"Rosa", "Vila Camps", "Adult", today_.addYears(-56).addDays(-100), today_.addDays(6)},
        };
        for (int index = int(readers_.size()); const Due& reader : readers) {
            db::insert("Lectors.db",
                       {{"dni", QString::asprintf("%010d", ++index)},
                        {"nom", reader.name},
                        {"cognoms", reader.family},
                        {"dnaixement", reader.born},
                        {"categoria", reader.category},
                        {"adreça1", "Carrer del Sol, " + QString::number(index % 90 + 1)},
                        {"codipostal", "08590"},
                        {"poblacio", "Vilaclara"},
                        {"provincia", "Barcelona"},
                        {"telefon1", phone("93")},
                        {"e_correu", addressPart(reader.name) + '.' +
                                         addressPart(QString(reader.family).section(' ', 0, 0)) + "@correu.example"},
                        {"dataalta", today_.addYears(-3)},
                        {"datasancio", today_.addYears(-3)},
                        {"datarenova", reader.renewal},
                        {"deshabilit", false},
                        {"publicitat", false},
                        {"avisrenova", false},
                        {"segonnom", false},
                        {"segonadres", false},
                        {"bibliotecari", sampleUser}});
        }
    }

    const int scale_, days_;
    const QDate today_ = today();
    const QString photoFolder_ = db::scalar("SELECT foto_dir_br FROM 'Configuracio.db'").text();
    std::mt19937 random_{2001};
    std::vector<Document> documents_;
    std::vector<Reader> readers_;
    std::map<QString, std::set<QString>> authorities_;
};

}  // namespace

void addSample(SampleSize size) {
    Sample(size).add();
}

}  // namespace kelpo
