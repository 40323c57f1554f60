// Another running copy of the program, for the tests that kill one or set several against each other:
//     other-desk ALIAS cycle FIRST LAST    takes those documents through their four stages, telling each as it is done
//     other-desk ALIAS compete SEED COUNT  lends, reserves and returns the first twenty documents at random, registers
//                                          a reader with an automatic card number now and then, and tells at the end
//                                          how many reservations and readers it made, and how many actions it lost
//                                          to a server that could not be reached
//     other-desk ALIAS remind              e-mails the overdue letters to every reader who has an address, telling
//                                          how many readers are done as each is
//     other-desk ALIAS scan FIRST LAST     scans those documents into the running inventory, telling each once kept
//     other-desk ALIAS recalculate DAY     counts the statistics again from that day, and tells "done"
//     other-desk ALIAS purge DAY           removes the loan history before that day, and tells "done"
//     other-desk ALIAS upgrade             runs the upgrade program on the library of the alias file, telling each
//     step,
//                                          and fails if the run did not reach today's build
//     other-desk ALIAS desk CODE PASSWORD MOMENT
//                                          logs in as that user at that moment ("24/03/2026 10:00") and does at the
//                                          desk's windows what each line of its input says, answering each with one
//                                          line: "lend CARD DOCUMENT" tells the documents that the reader then has,
//                                          each followed by its loan's day if it is lent and not reserved,
//                                          "return DOCUMENT" tells "returned", "scan DOCUMENT" scans it into the
//                                          running inventory and tells "scanned", "register SURNAMES|NAME" tells the
//                                          new card's number, "login CODE PASSWORD" logs in again (F12) and tells
//                                          "logged in"; each answer begins with the texts of the boxes that came up,
//                                          in brackets
// Every task tells "ready" once it is about to start its work.

#include <QThread>
#include <iostream>
#include <random>

#include "circulation/rules/lending.h"
#include "circulation/rules/returns.h"
#include "readers/readers.h"
#include "shell/frame/jumps.h"
#include "support/desk.h"
#include "upgrade/Unit_actualitzacions_automatiques.h"
#include "upgrade/Unit_actualitzador.h"
#include "upgrade/upgrade_program.h"

namespace {

using namespace kelpo;
using namespace kelpo::test;

struct Agreeable : Person {
    Answer answer(const Message& box) override {
        boxes << box.text.simplified();
        return box.buttons & Yes ? Yes : Ok;
    }
    QStringList boxes;
};

QString documentNumber(int number) {
    return QString::asprintf("LLI%06d", number);
}

QString cardNumber(int number) {
    return QString::asprintf("%010d", number);
}

void cycle(Desk& desk, int first, int last) {
    const auto done = [](int document, int stage) { std::cout << document << ' ' << stage << std::endl; };
    for (int number = first; number <= last; ++number) {
        done(number, 0);
        desk.setClock("10/03/2025 10:00");
        auto loans = desk.open("menu_prestec2").scan("Edit1", cardNumber(number)).scan("Edit2", documentNumber(number));
        done(number, 1);
        desk.setClock("10/04/2025 10:00");
        loans.row("DBGrid1", documentNumber(number)).press("Ctrl+D");
        done(number, 2);
        jumps::ObrirFitxaDocument(documentNumber(number));
        desk.activeWindow().type("DBEdit6", QString::number(500'000 + number)).press("Ctrl+G");
        done(number, 3);
        desk.activeWindow().press("Ctrl+Del");
        done(number, 4);
    }
}

void tell(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

void remind(Desk& desk) {
    auto control = desk.open("menu_control_de_no_devolucions").press("Ctrl+E");
    auto& gauge = control.control<QProgressBar>("CGauge1");
    QObject::connect(&gauge, &QProgressBar::valueChanged, [](int done) {
        if (done > 0) tell(QString::number(done));
    });
    tell("ready");
    control.click("BtnEnviar_molts");
    tell("done");
}

void scan(Desk& desk, int first, int last) {
    auto scanning = desk.open("menu_inventariatdedocuments");
    tell("ready");
    for (int number = first; number <= last; ++number) {
        scanning.scan("Edit1", documentNumber(number));
        tell(documentNumber(number));
    }
    tell("done");
}

/// The windows whose one action runs from a day.
void actFromDay(Desk& desk, const QString& item, const QString& button, const QString& day) {
    auto window = desk.open(item);
    // Typed a section at a time, a day may pass through one outside the picker's range.
    window.control<QDateTimeEdit>("DateTimePicker1").setDate(QDate::fromString(day, "dd/MM/yyyy"));
    tell("ready");
    window.click(button);
    tell("done");
}

bool upgrade(const QString& aliasFile) {
    UpgradeProgram program(aliasFile);
    bool ended = false;
    program.ended.connect(&program.screen, [&] { ended = true; });
    program.screen.show();
    tell("ready");
    program.start();
    while (!ended) {
        Desk::wait(400);
        // Once over, the log stays until the librarian leaves it.
        if (form_actualitzador && Window(form_actualitzador).isEnabled("BtnSortir"))
            Window(form_actualitzador).click("BtnSortir");
        if (form_actualitzacions_automatiques) Window(form_actualitzacions_automatiques).click("BitBtn2");
        if (form_actualitzador) tell(QString::number(form_actualitzador->run.PasActual));
    }
    tell("done");
    return program.completed;
}

/// One librarian at another desk, at the same time as the test's own.
void serve(Desk& desk, Agreeable& librarian) {
    tell("ready");
    for (std::string line; std::getline(std::cin, line);) {
        const QStringList words = QString::fromStdString(line).split(' ');
        const QString order = words.value(0);
        librarian.boxes.clear();
        QString answer;
        if (order == "lend") {
            auto loans = desk.open("menu_prestec2").scan("Edit1", words.value(1)).scan("Edit2", words.value(2));
            const QStringList documents = loans.column("DBGrid1", "Nº Registre:"),
                              lent = loans.column("DBGrid1", "D Préstec:");
            for (qsizetype row = 0; row < documents.size(); ++row)
                answer += (row ? " " : "") + documents[row] + (lent[row].isEmpty() ? "" : " " + lent[row]);
            loans.press("Ctrl+F4");
        } else if (order == "return") {
            desk.open("menu_devolucio").scan("Edit1", words.value(1)).press("Ctrl+F4");
            answer = "returned";
        } else if (order == "scan") {
            desk.open("menu_inventariatdedocuments").scan("Edit1", words.value(1)).press("Ctrl+F4");
            answer = "scanned";
        } else if (order == "login") {
            desk.logIn(words.value(1), words.value(2));
            answer = "logged in";
        } else if (order == "register") {
            const QStringList names = words.mid(1).join(' ').split('|');
            auto card = desk.open("menu_registre_de_lectors").press("Ctrl+Ins").press("Enter");
            card.type("DBEdit2", names.value(0)).type("DBEdit3", names.value(1)).type("DBEdit10", "01/01/1980");
            card.click("BtnCategoria").press("Ctrl+G");
            answer = card.text("DBEdit1");
            card.press("Ctrl+F4");
        } else {
            answer = "unknown order " + order;
        }
        tell("[" + librarian.boxes.join(" | ") + "] " + answer);
    }
}

void compete(unsigned seed, int count) {
    std::mt19937 random(seed);
    int reservations = 0, readers = 0, lost = 0;
    while (count-- > 0) try {
            if (count % 10 == 0) {
                db::transaction([] {
                    db::insert("Lectors.db", {{"dni", NumeracioAutomaticaLector(false)}, {"cognoms", "Nou"}});
                });
                ++readers;
            }
            const QString document = documentNumber(1 + random() % 20), card = cardNumber(1 + random() % 20);
            const LoanQueue queue = queueOf(document);
            try {
                switch (random() % 4) {
                    case 0:
                        FerReserva(card, document);
                        ++reservations;
                        break;
                    case 1:
                        queue.empty() ? FerPrestec(card, document) : PrestarReserva(queue.front().card, document);
                        break;
                    default:
                        if (!queue.empty()) FerDevolucio(queue.front().id);
                }
            } catch (const Refusal&) {
            }
            if (std::ranges::count_if(queueOf(document), [](const Loan& row) { return !row.isReservation(); }) > 1)
                throw Error(document + " is lent twice");
        } catch (const db::Error& error) {
            if (error.kind != db::Error::Disconnected) throw;
            ++lost;
            QThread::msleep(20);
        }
    std::cout << reservations << ' ' << readers << ' ' << lost << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
    const auto application = offScreenApplication(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString task = arguments[2];
    Desk desk;
    Agreeable librarian;
    Person::replaceWith(&librarian);
    desk.setClock("10/03/2025 10:00");
    if (task == "upgrade") return upgrade(arguments[1]) ? 0 : 1;
    desk.start(arguments[1]);
    if (task == "desk") {
        desk.setClock(arguments.value(5));
        desk.logIn(arguments.value(3), arguments.value(4));
        serve(desk, librarian);
        return 0;
    }
    desk.logIn("ANNA", "clau");
    const int one = arguments.value(3).toInt(), other = arguments.value(4).toInt();
    if (task == "cycle") cycle(desk, one, other);
    if (task == "compete") compete(one, other);
    if (task == "remind") remind(desk);
    if (task == "scan") scan(desk, one, other);
    if (task == "recalculate") actFromDay(desk, "menu_recalcul_estadistiques", "BtnVist", arguments[3]);
    if (task == "purge") actFromDay(desk, "menu_eliminacio_historials", "BtnMenys", arguments[3]);
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return 1;
}
