#include <QTest>
#include <random>

#include "library/session.h"
#include "platform/system/files.h"
#include "shell/frame/application_folder.h"
#include "shell/frame/menus.h"
#include "support/sample_test.h"
#include "system/soak.h"

namespace kelpo::test {
namespace {

/// The commands of a menu, at every depth.
QSet<QString> commandsOf(const std::vector<MenuEntry>& menu) {
    QSet<QString> names;
    for (const MenuEntry& entry : menu)
        names.unite(entry.submenu.empty() ? QSet<QString>{entry.name} : commandsOf(entry.submenu));
    names.remove({});
    return names;
}

/// These end the run, or start another program.
const QSet<QString> leftOut{
    "menu_sortir",  "menu2_sortir",       "menu_canvi_usuari",       "menu_copies_de_seguretat", "menu_diari",
    "Llegiumetxt1", "ltimesnovetatstxt1", "Historialinstallacions1", "menu_ajuda_on_line",       "menu_webdelprograma"};

/// Presses, types, clicks and answers at random, and after each event checks that the program is still in order.
class Monkey : public SampleTest {
protected:
    Monkey() {
        // Nothing that it does may reach the network or start a program.
        writeFile(aliasFile(),
                  readTextFile(aliasFile()).replace(QRegularExpression("(ftp_host|_address) =.*"), "\\1 =").toUtf8());
        // The public desk offers the suggestions too, which a new library keeps off.
        library.update("Configuracio.db", {{"m2_sollicitud", true}});
        start(aliasFile());
        library.update("Personalitzacio.db", {{"pre_historial_prestecs", true},
                                              {"pre_fitxa_volum", true},
                                              {"pre_reserves", true},
                                              {"pre_reclamacio", true}});
        anna_ = db::first("SELECT * FROM 'Seguretat.db' WHERE codi='ANNA'");
        kelpo::Person::replaceWith(&answers_);
        Desktop::instance()->waiting.disconnect(form_kelpo);
        Desktop::instance()->waiting.connect(form_kelpo, [this](Form& waiting) {
            for (int patience = 12; patience > 0 && !waiting.isClosed(); --patience) act();
            waiting.forceClose();
        });
    }

    void play(int events) {
        while (events_ < events && !HasFailure()) {
            guarded([this] { act(); });
            settle();
            checkOrder();
            keepSettingsHarmless();
        }
    }

    bool readersOnly = false;
    QSet<QString> visited, offeredItems, chosenItems;

private:
    struct Answers : kelpo::Person {
        std::mt19937 random{seed()};

        Answer answer(const Message& box) override {
            EXPECT_FALSE(db::inTransaction()) << box.text.toStdString();
            for (const char* ourMistake :
                 {"La instrucció a la base", "Error de la base de dades", "El camp «", "no es poden modificar", "::"})
                EXPECT_THAT(box.text, Not(Has(ourMistake)));
            return box.buttons & Yes ? (random() % 2 ? Yes : No) : box.buttons & Cancel && random() % 2 ? Cancel : Ok;
        }
        QString choosePath(Wanted, const FileChoice&) override {
            return random() % 2 ? inApplicationFolder("/Anagrames/Capcalera.png") : QString();
        }
        QColor chooseColour(const QColor&) override { return Qt::darkGreen; }
    };

    int below(qsizetype bound) { return int(answers_.random() % bound); }
    QString any(const QStringList& list) { return list[below(list.size())]; }

    void act() {
        ++events_;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Return);
            popup->close();
            return;
        }
        const Form* active = Desktop::instance()->active();
        if (active) visited << active->objectName();
        const int luck = below(1000);
        if (active && active->objectName() == "form_paraula_acces" && luck < 700) return enter();
        if (!active || active->objectName() == "form_caratula" ? luck < 600 : luck < 25) return chooseFromMenu();
        if (luck < 28) return press("F12");
        if (luck < 32 && !session.isReaderMode()) return menus().item("menu_tanca_tot").trigger();
        if (luck < 50) return wait(below(6000));
        if (luck < 500) return click();
        if (luck < 700) return typeKeys(someText());
        press(any({"Tab",      "Tab",     "Enter",   "Enter",   "Esc",       "Down",   "Down",
                   "Up",       "End",     "Space",   "Del",     "Backspace", "Ctrl+A", "Ctrl+D",
                   "Ctrl+G",   "Ctrl+G",  "Ctrl+H",  "Ctrl+I",  "Ctrl+P",    "Ctrl+Z", "Ctrl+Ins",
                   "Ctrl+Del", "Ctrl+F4", "Ctrl+F7", "Ctrl+F8", "Ctrl+F9",   "F7",     "F9"}));
    }

    QString someText() {
        switch (below(5)) {
            case 0: return QString::asprintf("%010d\n", below(510));
            case 1: return QString::asprintf("LLI%06d\n", below(1500));
            case 2: return any(db::texts("SELECT nregistre FROM 'Prestecs.db' WHERE retornat='No'")) + '\n';
            default:
                return any({"a", "riu\n", "l'à", "\" OR 1=1 /*", "%_", "0", "-1", "99999999999", "31/02/2025", "1/1/20",
                            ":x", " "});
        }
    }

    void enter() {
        if (readersOnly || below(6) == 0) return press("Esc");
        db::Params row;
        for (const db::ColumnDef& column : anna_.columns()) row.emplace_back(column.name, anna_[column.name]);
        db::execute("DELETE FROM 'Seguretat.db' WHERE codi='ANNA'");
        db::insert("Seguretat.db", row);
        logInAgain();
    }

    void chooseFromMenu() {
        QList<QAction*> items = form_kelpo->menuBar()->actions();
        for (qsizetype i = 0; i < items.size();) {
            const bool offered =
                items[i]->isEnabled() && !items[i]->isSeparator() && !leftOut.contains(items[i]->objectName());
            if (offered && items[i]->menu()) items += items[i]->menu()->actions();
            offered && !items[i]->menu() ? void(++i) : items.removeAt(i);
        }
        for (const QAction* item : items) offeredItems << item->objectName();
        if (items.isEmpty()) return;
        QAction* chosen = items[below(items.size())];
        chosen->trigger();
        chosenItems << chosen->objectName();
        if (auto placeholder = window("form_no_disponible"); placeholder.isOpen() && below(10))
            placeholder.form().close();
    }

    /// On some control of the active window, or now and then of one behind it, at whatever a mouse would hit there.
    void click() {
        const QList<Form*>& forms = Desktop::instance()->forms();
        if (forms.isEmpty()) return;
        QList<QWidget*> controls = forms[below(15) ? 0 : below(forms.size())]->findChildren<QWidget*>();
        controls.removeIf([](QWidget* each) {
            return !dynamic_cast<Behaviour*>(each) || !each->isVisible() || !each->isEnabled() ||
                   each->size().isEmpty() || (qobject_cast<QLabel*>(each) && each->cursor() != Qt::PointingHandCursor);
        });
        if (controls.isEmpty()) return;
        const QWidget* control = controls[below(controls.size())];
        const QPoint point =
            control->mapTo(form_kelpo, QPoint(below(control->width()), below(std::min(control->height(), 120))));
        const QPointer<QWidget> hit = form_kelpo->childAt(point);
        if (!hit) return;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form_kelpo, point));
        if (hit && hit->isVisible() && below(6) == 0)
            QTest::mouseDClick(hit, Qt::LeftButton, {}, hit->mapFrom(form_kelpo, point));
    }

    void checkOrder() {
        static const QStringList publicWindows{
            "form_paraula_acces",      "form_no_disponible", "form_consulta_de_documents",  "form_historial_lectura",
            "form_cartes_al_director", "form_que_llegir",    "form_sollicitud_d_adquisicio"};
        const QList<Form*>& forms = Desktop::instance()->forms();
        EXPECT_TRUE(form_kelpo->menuBar()->isEnabled() && !QApplication::overrideCursor() && !db::inTransaction());
        for (const Form* form : forms) {
            SCOPED_TRACE(form->objectName().toStdString());
            visited << form->objectName();
            EXPECT_EQ(form->isHeld(), std::ranges::count(forms, form, &Form::opener) > 0);
            if (!session.isReaderMode()) continue;
            EXPECT_TRUE(publicWindows.contains((form->opener() ? form->opener() : form)->objectName()));
            // It never types a keyword, so it must never get to see where a reader lives.
            for (const QWidget* part : form->findChildren<QWidget*>()) {
                EXPECT_THAT(part->property("text").toString(), Not(Has("0859")));
                const auto* view = qobject_cast<const QAbstractItemView*>(part);
                const QAbstractItemModel* model = view ? view->model() : nullptr;
                for (int row = 0; model && row < std::min(model->rowCount(), 60); ++row) {
                    for (int column = 0; column < model->columnCount(); ++column) {
                        EXPECT_THAT(model->index(row, column).data().toString(), Not(Has("0859")));
                    }
                }
            }
        }
        // With no window open, no menu item may be left off by one that has closed.
        if (std::ranges::all_of(forms, [](const Form* form) { return form->objectName() == "form_caratula"; })) {
            for (const QAction* action : form_kelpo->findChildren<QAction*>()) {
                const auto* item = dynamic_cast<const MenuItem*>(action);
                EXPECT_FALSE(item && item->isHeld()) << item->objectName().toStdString();
            }
        }
    }

    void keepSettingsHarmless() const {
        if (settings::path() == applicationFolder() && settings::e_correu_host().isEmpty()) return;
        saveSettings({{"path", applicationFolder()}, {"e_correu_host", {}}});
        followApplicationFolder();
    }

    Answers answers_;
    db::Record anna_;
    int events_ = 0;
};

TEST_F(Monkey, NeverBreaksTheStaffsWindows) {
    const int events = rounds(1500, 85'000);
    play(events);
    EXPECT_GT(visited.size(), 10);
    RecordProperty("visited", QStringList(visited.values()).join(' ').toStdString());
    // What it chooses from is read off the menu bar, so it offers every command that the menus show, new ones
    // included, whenever it is enabled: one that it never offered was never open to ANNA, who holds every right.
    const QSet<QString> commands = commandsOf(staffMenu) - QSet<QString>(hiddenItems.begin(), hiddenItems.end());
    EXPECT_TRUE(commands.contains(leftOut - QSet<QString>{"menu2_sortir"})) << "a command left out is gone";
    for (const QString& never : commands - leftOut - offeredItems) {
        EXPECT_FALSE(menus().item(never).isEnabled()) << never.toStdString();
    }
    // A long run has chosen every command of the menus but that of the series, which is never enabled.
    const QStringList missed = (commands - leftOut - chosenItems).values();
    RecordProperty("never chosen", missed.join(' ').toStdString());
    if (events >= 20'000) {
        EXPECT_THAT(missed, ElementsAre("menu_series"));
    }
}

TEST_F(Monkey, NeverGetsOutOfTheReaderMode) {
    readersOnly = true;
    play(rounds(400, 15'000));
    EXPECT_TRUE(visited.contains("form_historial_lectura"));
    EXPECT_THAT((commandsOf(readerMenu) - leftOut - chosenItems).values(), IsEmpty());
}

}  // namespace
}  // namespace kelpo::test
