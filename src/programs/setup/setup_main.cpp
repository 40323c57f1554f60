#include <QCommandLineParser>
#include <QDir>
#include <iostream>

#include "platform/database/database.h"
#include "platform/system/alias.h"
#include "platform/system/files.h"
#include "programs/setup/backups.h"
#include "programs/setup/move.h"
#include "programs/setup/sample.h"
#include "schema/new_library.h"
#include "upgrade/old_builds.h"
#include "upgrade/old_library.h"

namespace {

using namespace kelpo;

const char* const usage = R"(Ús: kelpo-setup ORDRE CARPETA [opcions]

  new CARPETA       Crea una biblioteca: la carpeta del programa, la base de dades i l'arxiu d'àlies.
                    No en sobreescriu mai cap.
  backup CARPETA    Hi deixa una còpia xifrada i comprovada de la base de dades, encara que s'estigui fent servir.
                    El resultat s'anota a CARPETA/copies.log.
  restore CARPETA   En recupera la còpia. La base de dades substituïda es guarda amb un altre nom.
  move CARPETA CONNEXIÓ
                    Copia la biblioteca de CARPETA a una base de dades buida d'un servidor PostgreSQL, comprova que
                    cada taula hi té les mateixes files i només llavors fa que l'arxiu d'àlies apunti al servidor.
                    L'arxiu de dades queda com era.
  old CARPETA       Hi escriu la carpeta de dades d'una instal·lació antiga inventada, per provar-ne
                    l'actualització amb new --from CARPETA, o amb ./run --from CARPETA amb XDG_DATA_HOME i
                    XDG_CONFIG_HOME en una carpeta de prova, perquè no en surti la vostra biblioteca.

  --alias ARXIU          L'arxiu d'àlies. Per omissió, CARPETA/alias.conf amb new, i amb move si n'hi ha; si no,
                         el que diu KELPO_ALIAS o bé kelpo/alias.conf de la carpeta de configuració de l'usuari.
  --sample small|large   Amb new, hi afegeix una biblioteca inventada de 2.000 o de 200.000 documents.
  --server CONNEXIÓ      Amb new, posa les taules a la base de dades buida d'un servidor PostgreSQL en lloc d'un
                         arxiu. CONNEXIÓ és com la de libpq: "host=... dbname=... user=... sslmode=verify-full".
  --from CARPETA_ANTIGA  Amb new, en lloc d'una base de dades nova, copia a la carpeta de dades les taules de la
                         carpeta de dades d'una instal·lació anterior, perquè A_Kelpo les actualitzi. La carpeta
                         antiga només es llegeix.
  --help                 Mostra aquest text.
)";

/// A new library's master password, random, is shown once, where the library is made.
QString masterLogin(const QString& aliasFile) {
    const Alias alias = Alias::read(aliasFile);
    return QString("La clau de l'usuari mestre, de codi %1, és %2 (no es tornarà a mostrar, però és a %3)")
        .arg(alias["master_code"], alias["master_password"], aliasFile);
}

QString makeLibrary(const QString& folder, const QString& alias, const QString& sample, const QString& server) {
    createLibrary(
        folder, alias,
        [&] {
            if (!sample.isEmpty()) addSample(sample == "large" ? SampleSize::Large : SampleSize::Small);
        },
        server);
    db::close();
    const QString login = sample.isEmpty()
                              ? QString()
                              : QString("Entreu-hi amb el codi %1 i la clau %2\n").arg(sampleUser, samplePassword);
    return QString("S'ha creat la biblioteca a %1\n%2%3").arg(folder, login, masterLogin(alias));
}

QString prepareLibrary(const QString& folder, const QString& alias, const QString& oldFolder, const QString& server) {
    const int tables = prepareUpgrade(folder, alias, oldFolder, server);
    const QString program = siblingProgram("A_Kelpo");
    return QString(
               "S'han copiat %1 taules de la instal·lació anterior a %2/Dades\n"
               "Per passar-les a aquesta versió, executeu: %3\n%4")
        .arg(tables)
        .arg(folder, alias == Alias::defaultFile() ? program : "KELPO_ALIAS=" + alias + ' ' + program,
             masterLogin(alias));
}

/// A build from which the upgrade runs most of its steps, none of which fails.
QString writeOldSample(const QString& folder) {
    constexpr int build = 3580;
    if (!QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        throw Error("La carpeta " + folder + " no és buida.");
    if (!QDir().mkpath(folder)) throw Error("No es pot crear la carpeta " + folder);
    writeOldFolder(folder, build);
    // The two variables keep the library made from it apart from the user's own, which ./run would make of it on a
    // computer without one.
    const QString trial = QDir::tempPath() + "/prova";
    return QString(
               "S'ha escrit a %1 una instal·lació antiga de la versió %2.\nPer provar-ne l'actualització, en una "
               "biblioteca de prova apartada de la vostra: XDG_DATA_HOME=%3 XDG_CONFIG_HOME=%3 ./run --from %1")
        .arg(folder)
        .arg(build)
        .arg(trial);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{"alias", {}, "file"},
                       {"sample", {}, "size"},
                       {"server", {}, "connection"},
                       {"from", {}, "folder"},
                       {QStringList{"h", "help"}, ""}});
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help")) {
        std::cout << usage;
        return 0;
    }

    const QStringList words = parser.positionalArguments();
    const QString command = words.value(0), folder = QDir(words.value(1)).absolutePath(),
                  sample = parser.value("sample");
    const bool sampleFits = !parser.isSet("sample") || (command == "new" && (sample == "small" || sample == "large"));
    const bool serverFits = !parser.isSet("server") || (command == "new" && !parser.value("server").isEmpty());
    const bool fromFits = !parser.isSet("from") || (command == "new" && !parser.isSet("sample"));
    if (!parsed || words.size() != (command == "move" ? 3 : 2) || !sampleFits || !serverFits || !fromFits ||
        !QStringList{"new", "backup", "restore", "move", "old"}.contains(command)) {
        std::cerr << usage;
        return 2;
    }

    const QString usualAlias = command == "new"    ? folder + "/alias.conf"
                               : command == "move" ? aliasToMove(folder)
                                                   : Alias::defaultFile();
    const QString alias = parser.isSet("alias") ? parser.value("alias") : usualAlias;
    try {
        QString outcome;
        if (command == "new" && parser.isSet("from")) {
            outcome = prepareLibrary(folder, alias, QDir(parser.value("from")).absolutePath(), parser.value("server"));
        } else if (command == "new") {
            outcome = makeLibrary(folder, alias, sample, parser.value("server"));
        } else if (command == "old") {
            outcome = writeOldSample(folder);
        } else if (command == "move") {
            outcome = moveLibrary(alias, words[2], parser.isSet("alias") ? QString() : QDir::cleanPath(folder));
        } else if (command == "backup") {
            backUp(alias, folder);
            outcome = "Còpia feta a " + folder;
        } else {
            const QString kept = restore(alias, folder);
            outcome = "Còpia restaurada." + (kept.isEmpty() ? QString() : " Les dades substituïdes són a " + kept);
        }
        std::cout << outcome.toStdString() << '\n';
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
