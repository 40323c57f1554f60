#include "office/address_book/address_book.h"

namespace kelpo {
namespace {

/// The search letters that match any of the patterns.
ContactFilter matchingAny(const QStringList& patterns) {
    ContactFilter filter;
    for (int index = 0; index < patterns.size(); ++index) {
        const QString name = "pattern" + QString::number(index);
        filter.where += QString(index ? " OR " : "") + "(lletresclau LIKE :" + name + ")";
        filter.params.emplace_back(name, patterns[index]);
    }
    return filter;
}

const QString vowels = "AEIOU";
const QStringList accentedVowels[] = {
    {"á", "Á", "à", "À"}, {"é", "É", "è", "È"}, {"í", "Í"}, {"ó", "Ó", "ò", "Ò"}, {"ú", "Ú"}};

}  // namespace

void relate(const QString& contact, const QString& category, const QString& other, const QString& otherCategory) {
    db::transaction([&] {
        const auto add = [](const QString& list, const QString& shown, const QString& description) {
            const db::Params row{{"relacionat", list}, {"nom", shown}};
            if (db::exists("SELECT nom FROM 'Relacionsllibreta.db' WHERE relacionat=:relacionat AND nom=:nom", row))
                return;
            db::insert("Relacionsllibreta.db", {{"relacionat", list}, {"nom", shown}, {"categoria", description}});
        };
        add(contact, other, otherCategory);
        add(other, contact, category);
    });
}

void unrelate(const QString& contact, const QString& other) {
    db::execute(
        "DELETE FROM 'Relacionsllibreta.db' WHERE (relacionat=:contact AND nom=:other)"
        " OR (relacionat=:other AND nom=:contact)",
        {{"contact", contact}, {"other", other}});
}

void followContact(const QString& former, const QString& name, const QString& category) {
    db::execute("UPDATE 'Relacionsllibreta.db' SET nom=:nom, categoria=:categoria WHERE nom=:former",
                {{"nom", name}, {"categoria", category}, {"former", former}});
    db::execute("UPDATE 'Relacionsllibreta.db' SET relacionat=:nom WHERE relacionat=:former",
                {{"nom", name}, {"former", former}});
}

void forgetRelations(const QString& contact) {
    db::execute("DELETE FROM 'Relacionsllibreta.db' WHERE relacionat=:contact OR nom=:contact", {{"contact", contact}});
}

const QStringList& letterTabs() {
    static const QStringList tabs = [] {
        QStringList all{"Tots"};
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            all << QString(QChar(letter));
            if (letter == 'N') all << "Ñ";
        }
        return all;
    }();
    return tabs;
}

ContactFilter contactsUnderTab(int tab) {
    if (tab <= 0) return {"NOT lletresclau =''", {}};
    return matchingAny({"%" + letterTabs().value(tab) + "%"});
}

int tabOfKey(QChar key) {
    const QChar letter = key.toUpper();
    if (letter < 'A' || letter > 'Z') return -1;
    return int(letterTabs().indexOf(QString(letter)));
}

ContactFilter contactsUnderKey(QChar key) {
    const QChar letter = key.toUpper();
    if (const qsizetype vowel = vowels.indexOf(letter); vowel >= 0) {
        QStringList patterns{QString(letter.toLower()) + "%", QString(letter) + "%"};
        for (const QString& accented : accentedVowels[vowel]) patterns << accented + "%";
        return matchingAny(patterns);
    }
    return matchingAny({"%" + QString(letter) + "%", "%" + QString(letter.toLower()) + "%"});
}

bool isTelephoneType(const QString& type) {
    return db::exists("SELECT telefons FROM 'Tipustelefons.db' WHERE telefons=:telefons", {{"telefons", type}});
}

void addTelephoneType(const QString& type) {
    db::insert("Tipustelefons.db", {{"telefons", type}});
}

void removeTelephoneType(const QString& type) {
    db::execute("DELETE FROM 'Tipustelefons.db' WHERE telefons=:telefons", {{"telefons", type}});
}

void renameTelephoneType(const QString& from, const QString& to, const std::function<void()>& step) {
    const auto done = [&] {
        if (step) step();
    };
    db::transaction([&] {
        for (int telephone = 1; telephone <= 5; ++telephone) {
            const QString column = "tipustel" + QString::number(telephone);
            db::execute("UPDATE 'Llibreta adreces.db' SET " + column + "=:to WHERE " + column + "=:from",
                        {{"to", to}, {"from", from}});
            done();
        }
        db::execute("DELETE FROM 'Tipustelefons.db' WHERE telefons=:from OR telefons=:to",
                    {{"from", from}, {"to", to}});
        done();
        addTelephoneType(to);
        done();
    });
}

}  // namespace kelpo
