#include "readers/readers.h"

#include "library/age_bands.h"
#include "library/records.h"
#include "library/settings.h"
#include "platform/database/last_given.h"
#include "platform/system/clock.h"
#include "platform/system/secrets.h"
#include "schema/schema.h"

namespace kelpo {
namespace {

constexpr int lastAutomaticNumber = 999'999;

QString automaticCard(int number) {
    return QString::number(number).rightJustified(10, '0');
}

/// In order. Only cards of exactly ten digits count: a typed "00005" is not the fifth. They are read in no order, which
/// spares the server the key order of the cards, most of a second over 50,000 readers.
std::vector<int> automaticNumbersInUse() {
    std::vector<int> numbers;
    db::forEachRow("SELECT dni FROM 'Lectors.db' WHERE dni LIKE '0000______'", {}, [&](const db::Record& row) {
        const QString card = row.at(0).text();
        if (std::ranges::all_of(card, [](QChar c) { return c >= '0' && c <= '9'; })) numbers.push_back(card.toInt());
    });
    std::ranges::sort(numbers);
    return numbers;
}

/// What comes right after every text that begins with `last`, in the dictionary order; empty after Z.
QString followingInitial(const QString& last) {
    const QString bound = last.trimmed().toUpper();
    if (bound.isEmpty() || bound.back() >= 'Z') return {};
    return bound.chopped(1) + QChar(bound.back().unicode() + 1);
}

/// The automatic numbers in use, sorted, and the one that the last call gave.
struct AutomaticNumbers {
    std::vector<int> inUse;
    db::LastGiven<int> given{"Lectors.db"};
};

/// As the last call left them, with the one it gave, while that card's insert is the one write since; the readers are
/// read again otherwise.
AutomaticNumbers& automaticNumbersNow() {
    static AutomaticNumbers known;
    if (const auto given = known.given.sinceOwnInsert([](int number) { return readerExists(automaticCard(number)); }))
        known.inUse.insert(std::ranges::lower_bound(known.inUse, *given), *given);
    else
        known.inUse = automaticNumbersInUse();
    return known;
}

}  // namespace

QDate cardExpiry(QDate from) {
    return from.addDays(settings::carnet_cad() * 365);
}

QString CategoriaPerEdat(QDate birth) {
    return AgeBands().categoryFor(birth);
}

QStringList categoryNames() {
    return db::texts("SELECT categoria FROM 'Categories.db' ORDER BY categoria");
}

QString NumeracioAutomaticaLector(bool recoversGaps) {
    AutomaticNumbers& known = automaticNumbersNow();
    int next = 1;
    for (const int number : known.inUse) {
        if (recoversGaps && number > next) break;
        next = number + 1;
    }
    if (next > lastAutomaticNumber) throw Error("S'han acabat els números de carnet automàtics. Escriviu-ne un.");
    known.given.give(next);
    return automaticCard(next);
}

QString GenerarParaulaClau() {
    QString keyword;
    while (keyword.size() < 4) keyword += QChar('A' + NombreAleatori(25));
    return keyword;
}

void addIncompleteReader(const NewReader& reader) {
    db::transaction([&] {
        if (!categoryNames().contains(reader.category)) throw Error("Aquesta categoria no existeix.");
        db::insert("Lectors.db", {{"dni", reader.card},
                                  {"cognoms", reader.surnames},
                                  {"nom", reader.name},
                                  {"dnaixement", reader.birth},
                                  {"categoria", reader.category},
                                  {"dataalta", today()},
                                  {"datarenova", cardExpiry(today())},
                                  {"datasancio", today()},
                                  {"deshabilit", false},
                                  {"publicitat", true},
                                  {"avisrenova", false},
                                  {"segonnom", false},
                                  {"segonadres", false},
                                  {"avisos", "Falta completar les dades personals"}});
    });
}

bool hasOpenRows(const QString& card) {
    return db::exists("SELECT dni FROM 'Prestecs.db' WHERE dni=:dni AND " + openRow(), {{"dni", card}});
}

void followCardNumber(const QString& from, const QString& to) {
    for (const char* table : {"Prestecs.db", "Duplicats.db", "Cartesdirector.db", "Serveis.db", "Historial_serveis.db"})
        db::execute("UPDATE " + db::quoted(table) + " SET dni=:new WHERE dni=:old", {{"new", to}, {"old", from}});
}

void removeReaderHistory(const QString& card) {
    for (const char* table : {"Prestecs.db", "Duplicats.db"})
        db::execute("DELETE FROM " + db::quoted(table) + " WHERE dni=:dni", {{"dni", card}});
}

/// The surnames go by their initial, whatever its case or accent, since the dictionary order only tells those apart
/// among equals.
int appendNotice(const QString& notice, const NoticeReaders& readers) {
    QString condition = "WHERE dni<>'0000000000'";
    db::Params params{{"notice", notice}};
    if (const QString from = readers.fromSurnames.trimmed(); !from.isEmpty()) {
        condition += " AND cognoms>=:from";
        params.emplace_back("from", from);
    }
    if (!readers.category.isEmpty()) {
        condition += " AND categoria=:categoria";
        params.emplace_back("categoria", readers.category);
    }
    if (readers.state == NoticeReaders::Enabled) condition += " AND deshabilit=false";
    if (readers.state == NoticeReaders::Disabled) condition += " AND deshabilit=true";
    if (!readers.evenWithoutPublicity) condition += " AND publicitat=false";
    if (const QString after = followingInitial(readers.toSurnames); !after.isEmpty()) {
        condition += " AND cognoms<:after";
        params.emplace_back("after", after);
    }
    // A line goes only between two notices. Those who had some are written first, so that a first notice, once
    // written, is not followed by itself.
    const QString hasNone = "(avisos IS NULL OR avisos='')";
    return db::transaction([&] {
        db::Params following = params;
        following.emplace_back("separator", "\n");
        const int added = db::execute(
            "UPDATE 'Lectors.db' SET avisos=avisos+:separator+:notice " + condition + " AND NOT " + hasNone, following);
        return added + db::execute("UPDATE 'Lectors.db' SET avisos=:notice " + condition + " AND " + hasNone, params);
    });
}

}  // namespace kelpo
