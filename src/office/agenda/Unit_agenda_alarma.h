#pragma once

#include "platform/forms/kit.h"
#include "shell/frame/watchers.h"

namespace kelpo {

/// Announces an agenda entry whose alarm time has come. The main window's poll rests while it is open.
class Tform_agenda_alarma : public Form {
public:
    explicit Tform_agenda_alarma(const db::Record& entry);

private:
    void settle(const QString& assignments, db::Params values = {});
    void blink();
    void opened() override { focus(BtnRellotge); }

    const db::Value entry_;
    WatcherPause poll_{Watcher::AgendaAlarms, WatcherPause::Afresh, *this};
    Picture* Image1 = make<Picture>("Image1");
    Timer Timer1{this, 800, [this] { blink(); }};
    Memo* DBMemo1 = make<Memo>("DBMemo1");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Alarma off");
    Button* BtnRellotge = make<Button>("BtnRellotge", "Avisar després");
    Button* BtnVist = make<Button>("BtnVist", "Donar per fet");
};

inline QPointer<Tform_agenda_alarma> form_agenda_alarma;

}  // namespace kelpo
