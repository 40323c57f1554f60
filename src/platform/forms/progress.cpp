#include "platform/forms/progress.h"

#include "platform/forms/actions.h"
#include "platform/forms/kit.h"

namespace kelpo {

class Tform_proces_en_curs : public Form {
public:
    Tform_proces_en_curs(const QString& title, int items, bool stoppable, Handler stop)
        : Form("form_proces_en_curs", title) {
        // The item at hand, while the bar shows those done.
        Label2->look(Look::Caption).shows([this] {
            return QString("%1 de %2").arg(std::min(Gauge1->value() + 1, items_)).arg(items_);
        });
        Gauge1->start(items);
        BtnAturar->icon("process-stop").hint("Aturar abans del següent [Esc]").onClick(stop);
        BtnAturar->setVisible(stoppable);
        if (stoppable) addShortcut("Esc", stop);
        items_ = items;

        setLeastSize(420, 0);
        setContent(Column{Gauge1, Row{Label2, Spacer, BtnAturar}});
    }

    Gauge* Gauge1 = make<Gauge>("Gauge1");

private:
    void opened() override { focus(BtnAturar); }

    Label* Label2 = make<Label>("Label2");
    Button* BtnAturar = make<Button>("BtnAturar", "Aturar");
    int items_ = 0;
};

namespace {

QPointer<Tform_proces_en_curs> form_proces_en_curs;

}  // namespace

Progress::Progress(const QString& title, int items, bool stoppable) {
    sinceListened_.start();
    // A single item is over before anyone could follow it.
    if (items < 2) return;
    window_ = detail::create(form_proces_en_curs, title, items, stoppable, [this] { stopped_ = true; });
    detail::putOnDesktop(window_, detail::Showing::Modal);
    keepListening();
}

Progress::~Progress() {
    if (window_) window_->forceClose();
}

bool Progress::goesOn() {
    if (!stopped_ && sinceListened_.elapsed() >= 40) {
        keepListening();
        sinceListened_.restart();
    }
    // Closing the window stops the work too.
    if (window_ && window_->isClosed()) stopped_ = true;
    return !stopped_;
}

void Progress::advance() {
    if (window_) window_->Gauge1->advance();
}

}  // namespace kelpo
