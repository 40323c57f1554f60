#pragma once

#include "platform/forms/kit.h"
#include "platform/system/alias.h"
#include "upgrade/upgrade_run.h"

namespace kelpo {

/// The upgrade program's window: it brings the library of an alias file to today's build, one step per tick, and
/// shows its log. Closing it ends the program; it cannot be closed while the run goes on.
class Tform_actualitzador : public Form {
public:
    explicit Tform_actualitzador(const QString& aliasFile);
    ~Tform_actualitzador() override;

    /// Opens the library and starts the run, or shows why it cannot.
    void begin();
    /// The run has ended well, and its log waits for the librarian to leave it.
    bool isOver() const { return over_; }

    UpgradeRun run;
    /// Whether the run has recorded the new build.
    bool completed = false;

private:
    RunDisplay display();
    /// Once the run is over the log stays for the user to read; leaving it brings the offer, when there is one.
    bool mayClose() override;
    void FormCreate();
    void Timer1Timer();
    /// Opens the library's database, bringing the tables of an old folder in first. False when there is none.
    bool openDatabase();
    void runFinalStep();
    void end();

    Alias alias_;
    bool finished_ = false, over_ = false, offers_ = false;
    Label* Label1 = make<Label>("Label1", "A-Kèlpo");
    Label* Label2 = make<Label>("Label2", "Actualització / Revisió des de la versió 3.2");
    Label* Label4 = make<Label>("Label4");
    Label* Label3 = make<Label>("Label3");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Label* Label5 = make<Label>("Label5");
    Gauge* CGauge2 = make<Gauge>("CGauge2");
    Memo* Memo1 = make<Memo>("Memo1");
    Label* Label6 = make<Label>("Label6");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Timer Timer1{this, 400, [this] { Timer1Timer(); }};
};

inline QPointer<Tform_actualitzador> form_actualitzador;

}  // namespace kelpo
