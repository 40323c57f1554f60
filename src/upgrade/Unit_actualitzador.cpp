#include "upgrade/Unit_actualitzador.h"

#include <QDir>
#include <QScrollBar>

#include "platform/database/database.h"
#include "platform/printing/printer.h"
#include "schema/new_library.h"
#include "schema/sealed_settings.h"
#include "upgrade/Unit_actualitzacions_automatiques.h"
#include "upgrade/Unit_llistat.h"
#include "upgrade/steps.h"
#include "upgrade/upgrade_opening.h"

namespace kelpo {

Tform_actualitzador::Tform_actualitzador(const QString& aliasFile)
    : Form("form_actualitzador", "A_Kèlpo"), run(display()), alias_(Alias::read(aliasFile)) {
    Label1->look(Look::Product);
    Label4->look(Look::Strong).elide();
    Label3->elide();
    Label5->look(Look::Caption).elide();
    CGauge1->hint("Progres de l'actualització");
    CGauge2->hint("Progres de l'actualització");
    Memo1->readOnly().lines(14);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Label6->look(Look::Caption).wrap();
    BtnSortir->hint("Sortir").enabledWhen([this] { return over_ && !form_actualitzacions_automatiques; });
    Printer::instance().wrotePdf.connect(this, [this](const QString& file) {
        const int before = Label6->height();
        Label6->setText(Printer::savedAs(file));
        // The note wraps over as many lines as the path needs, and takes them from the log: the window keeps its place
        // and size.
        if (const int grown = Label6->heightForWidth(Label6->width()) - before; grown > 0)
            Memo1->setMinimumHeight(std::max(Memo1->fontMetrics().lineSpacing() * 4, Memo1->minimumHeight() - grown));
        Label6->parentWidget()->layout()->activate();
    });

    run.supportAddress = alias_["support_address"];
    try {
        giveSealingKey(alias_, aliasFile);
    } catch (const Error&) {
        // The main program says so when it opens the library, and seals the clear passwords once it can.
    }
    run.sealingKey = alias_[sealingKeyLine];

    setLeastSize(720, 0);
    setContent(Column{
        Row{Label1, Spacer, BtnSortir},
        Label2,
        Label4,
        Label3,
        CGauge1,
        Label5,
        CGauge2,
        grow(Memo1),
        Label6,
    });
    FormCreate();
}

RunDisplay Tform_actualitzador::display() {
    return {
        .heading = [this](const QString& text) { Label4->setText(text); },
        .caption =
            [this](const QString& text) {
                Label3->setText(text);
                keepPainting();
            },
        .key = [this](const QString& text) { Label5->setText(text); },
        .rows =
            [this](int done, int total) {
                if (done == 0)
                    CGauge2->start(total);
                else
                    CGauge2->setValue(std::min(done, CGauge2->maximum()));
                if (total == 0) CGauge2->setValue(0);
                keepPainting();
            },
        .logged = [this](const QString& line) { Memo1->appendPlainText(line); },
        .stepReached = [this](int step) { CGauge1->setValue(step); },
        .notice = [](const QString& text) { inform(text); },
    };
}

Tform_actualitzador::~Tform_actualitzador() {
    db::close();
}

void Tform_actualitzador::FormCreate() {
    CGauge1->setRange(0, finalStep);
    CGauge1->setValue(0);
    CGauge2->setValue(0);
}

void Tform_actualitzador::begin() {
    try {
        if (!openDatabase()) {
            run.log(refusal);
            showError(refusal);
            return end();
        }
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
        return end();
    }
    try {
        if (!run.start()) {
            // Brought in for nothing: the old folder is as it was, and nothing new is left beside it.
            if (run.fromOldFolder) forgetImport(libraryPlace(alias_));
            showError(run.lines.last());
            return end();
        }
    } catch (const std::exception&) {
        if (run.fromOldFolder) forgetImport(libraryPlace(alias_));
        showError(
            "Error [001] El programa ha detectat un error de protecció general i no pot continuar. "
            "Poseu-vos en contacte amb l'administrador a traves de: '" +
            alias_["support_address"] + "'");
        return end();
    }
    CGauge1->setRange(run.PasActual, finalStep);
    Timer1.start();
}

bool Tform_actualitzador::openDatabase() {
    const db::Place place = libraryPlace(alias_);
    run.applicationFolder = QDir::cleanPath(place.folder + "/..");
    // Without a printer, the receipt goes where the main program's prints go.
    Printer::instance().pdfFolder = run.applicationFolder + "/Impressions";
    const std::optional<OpenedLibrary> opened =
        openForUpgrade(place, run.sealingKey, [this](const QString& table, int done, int total) {
            Label3->setText("Llegint les taules de la instal·lació anterior...");
            Label5->setText(table);
            if (CGauge2->maximum() != total) CGauge2->start(total);
            CGauge2->setValue(std::min(done, CGauge2->maximum()));
            keepPainting();
        });
    if (!opened) return false;
    run.fromOldFolder = opened->fromOldFolder;
    run.unreadable = opened->unreadable;
    if (run.fromOldFolder) {
        Label3->clear();
        Label5->clear();
        CGauge2->setValue(0);
    }
    return true;
}

void Tform_actualitzador::Timer1Timer() {
    Timer1.stop();
    CGauge1->setValue(run.PasActual);
    if (run.PasActual < finalStep) {
        run.tick();
        Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
        Timer1.start();
    } else {
        runFinalStep();
    }
}

void Tform_actualitzador::runFinalStep() {
    try {
        const QString trouble = run.recordNewBuild();
        completed = true;
        if (run.fromOldFolder) keepImport(libraryPlace(alias_));
        if (!trouble.isEmpty()) showError(trouble);
        Label4->clear();
        Label3->clear();
        try {
            const upgrade::Tform_llistat receipt(run.lines, run.applicationFolder, alias_["support_address"]);
        } catch (const Error& error) {
            showError(error.message());
        }
        run.makeDailyChecksDue();
        offers_ = !run.searchesForVersions();
    } catch (const std::exception& error) {
        const QString message = QString::fromUtf8(error.what());
        // Until the new build is recorded, the tables of an old folder can be brought in again once mended.
        if (run.fromOldFolder && !completed) {
            forgetImport(libraryPlace(alias_));
            showError("L'actualització no s'ha pogut acabar: " + message +
                      " La carpeta de dades és com era, i es pot tornar a actualitzar un cop esmenat.");
        } else {
            showError(message);
        }
        return end();
    }
    over_ = true;
    Label4->setText("Actualització acabada.");
    // A run of the final step alone has a gauge of no width, which would show as busy.
    CGauge1->setRange(0, 1);
    CGauge1->setValue(1);
    // The log is the window's now: its keys and the wheel scroll it.
    Memo1->setFocusPolicy(Qt::StrongFocus);
    focus(Memo1);
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

bool Tform_actualitzador::mayClose() {
    if (finished_) return true;
    if (!over_) return false;
    if (std::exchange(offers_, false)) {
        open(form_actualitzacions_automatiques, [this] { end(); });
        return false;
    }
    finished_ = true;
    Timer1.stop();
    return true;
}

void Tform_actualitzador::end() {
    finished_ = true;
    Timer1.stop();
    close();
}

}  // namespace kelpo
