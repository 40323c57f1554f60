#include "programs/setup/sample.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <map>
#include <random>
#include <set>

#include "platform/base/text.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "programs/setup/sample_words.h"
#include "shell/rights.h"
#include "shell/users/passwords.h"
#include "shell/users/users.h"
#include "upgrade/schema.h"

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
            const QString availability = luck < 86   ? "Préstec"
                                         : luck < 91 ? "Préstec reduït"
                                         : luck < 93 ? "Cap de setmana"
                                         : luck < 98 ? "Consulta"
                                                     : "Baixa";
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
                        {"disponibilitat", availability},
                        {"dataalta", registered},
                        {"databaixa", availability == "Baixa" ? std::min(today_, registered.addDays(400)) : QDate()},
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
