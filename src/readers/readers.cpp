#include "readers/readers.h"

#include "platform/system/clock.h"
#include "shell/age_bands.h"
#include "shell/settings.h"
#include "shell/users/passwords.h"
#include "upgrade/schema.h"

namespace kelpo {
namespace {

constexpr int lastAutomaticNumber = 999'999;

/// In no order. Only cards of exactly ten digits count: a typed "00005" is not the fifth.
std::vector<int> automaticNumbersInUse() {
    std::vector<int> numbers;
    for (const QString& card : db::texts("SELECT dni FROM 'Lectors.db' WHERE dni LIKE '0000______'"))
        if (std::ranges::all_of(card, [](QChar c) { return c >= '0' && c <= '9'; })) numbers.push_back(card.toInt());
    return numbers;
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
    std::vector<int> numbers = automaticNumbersInUse();
    std::ranges::sort(numbers);
    int next = 1;
    for (const int number : numbers) {
        if (recoversGaps && number > next) break;
        next = number + 1;
    }
    if (next > lastAutomaticNumber) throw Error("S'han acabat els números de carnet automàtics. Escriviu-ne un.");
    return QString::number(next).rightJustified(10, '0');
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
    return db::exists("SELECT dni FROM 'Prestecs.db' WHERE dni=:dni AND retornat='No'", {{"dni", card}});
}

void followCardNumber(const QString& from, const QString& to) {
    for (const char* table : {"Prestecs.db", "Duplicats.db", "Cartesdirector.db", "Serveis.db", "Historial_serveis.db"})
        db::execute("UPDATE " + db::quoted(table) + " SET dni=:new WHERE dni=:old", {{"new", to}, {"old", from}});
}

void removeReaderHistory(const QString& card) {
    for (const char* table : {"Prestecs.db", "Duplicats.db"})
        db::execute("DELETE FROM " + db::quoted(table) + " WHERE dni=:dni", {{"dni", card}});
}

}  // namespace kelpo
