#include <QCommandLineParser>
#include <QDir>
#include <iostream>

#include "platform/database/database.h"
#include "programs/setup/backups.h"
#include "programs/setup/sample.h"
#include "upgrade/new_library.h"

namespace {

using namespace kelpo;

const char* const usage = R"(Ús: kelpo-setup ORDRE CARPETA [opcions]

  new CARPETA       Crea una biblioteca: la carpeta del programa, la base de dades i l'arxiu d'àlies.
                    No en sobreescriu mai cap.
  backup CARPETA    Hi deixa una còpia xifrada i comprovada de la base de dades, encara que s'estigui fent servir.
                    El resultat s'anota a CARPETA/copies.log.
  restore CARPETA   En recupera la còpia. La base de dades substituïda es guarda amb un altre nom.

  --alias ARXIU          L'arxiu d'àlies. Per omissió, CARPETA/alias.conf amb new; amb les altres ordres, el que
                         diu KELPO_ALIAS o bé kelpo/alias.conf de la carpeta de configuració de l'usuari.
  --sample small|large   Amb new, hi afegeix una biblioteca inventada de 2.000 o de 200.000 documents.
  --help                 Mostra aquest text.
)";

QString makeLibrary(const QString& folder, const QString& alias, const QString& sample) {
    createLibrary(folder, alias, [&] {
        if (!sample.isEmpty()) addSample(sample == "large" ? SampleSize::Large : SampleSize::Small);
    });
    db::close();
    const QString login = sample.isEmpty()
                              ? "El codi i la clau de l'usuari mestre són a " + alias
                              : QString("Entreu-hi amb el codi %1 i la clau %2").arg(sampleUser, samplePassword);
    return QString("S'ha creat la biblioteca a %1\n%2").arg(folder, login);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"alias", {}, "file"}, {"sample", {}, "size"}, {QStringList{"h", "help"}, ""}});
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help")) {
        std::cout << usage;
        return 0;
    }

    const QStringList words = parser.positionalArguments();
    const QString command = words.value(0), folder = QDir(words.value(1)).absolutePath(),
                  sample = parser.value("sample");
    const bool sampleFits = !parser.isSet("sample") || (command == "new" && (sample == "small" || sample == "large"));
    if (!parsed || words.size() != 2 || !sampleFits || !QStringList{"new", "backup", "restore"}.contains(command)) {
        std::cerr << usage;
        return 2;
    }

    const QString usualAlias = command == "new" ? folder + "/alias.conf" : Alias::defaultFile();
    const QString alias = parser.isSet("alias") ? parser.value("alias") : usualAlias;
    try {
        QString outcome;
        if (command == "new") {
            outcome = makeLibrary(folder, alias, sample);
        } else if (command == "backup") {
            backUp(alias, folder);
            outcome = "Còpia feta a " + folder;
        } else {
            const QString kept = restore(Alias::read(alias), folder);
            outcome = "Còpia restaurada." + (kept.isEmpty() ? QString() : " Les dades substituïdes són a " + kept);
        }
        std::cout << outcome.toStdString() << '\n';
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
