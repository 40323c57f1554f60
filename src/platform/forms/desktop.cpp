#include "platform/forms/desktop.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <cmath>

#include "platform/forms/theme.h"

namespace kelpo {
namespace {

Desktop* theDesktop = nullptr;

constexpr int shadowWidth = 14;

/// Lies under a window. Under a modal one it covers the desktop, dims it and takes its clicks.
class Shadow : public QWidget {
public:
    Shadow(Form& form, bool modal) : QWidget(form.parentWidget()), form_(form), modal_(modal) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !modal);
    }

private:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (modal_) painter.fillRect(event->rect(), QColor(40, 38, 36, 70));
        const QRect window = form_.geometry().translated(-pos());
        for (int spread = 1; spread < shadowWidth - 2; ++spread) {
            const QColor shade(60, 45, 30, 260 / (spread + 4) - 15);
            const QRect ring = window.adjusted(-spread, -spread, spread, spread);
            for (const int y : {ring.top(), ring.bottom()}) painter.fillRect(ring.left(), y, ring.width(), 1, shade);
            // In short pieces: Qt shares a taller translucent fill among threads, and then waits for them.
            for (int y = ring.top() + 1; y < ring.bottom(); y += 64)
                for (const int x : {ring.left(), ring.right()})
                    painter.fillRect(x, y, 1, std::min(64, ring.bottom() - y), shade);
        }
    }

    Form& form_;
    bool modal_;
};

/// A window without a title bar is not arranged with the others, since the user could not drag it back.
QList<Form*> withTitleBar(QList<Form*> forms) {
    forms.removeIf([](const Form* form) { return form->windowTitle().isEmpty(); });
    return forms;
}

}  // namespace

Desktop::Desktop() {
    theDesktop = this;
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme::desk);
    setPalette(colours);

    freeing_.setSingleShot(true);
    connect(&freeing_, &QTimer::timeout, this, &Desktop::freeClosedForms);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        if (Form* form = Form::containing(focused); form && form == active()) form->noteFocus(focused);
    });
    actionSignals().ended.connect(this, [this] { afterHandler(); });
    actionSignals().painting.connect(this, [this] { updateStates(); });
    setWaitingRoomParent(this);
}

Desktop::~Desktop() {
    disconnect(qApp, nullptr, this, nullptr);
    for (Form* form : forms_) form->closed_ = true;
    hide();
    qDeleteAll(std::exchange(forms_, {}) + std::exchange(closedForms_, {}));
    theDesktop = nullptr;
}

Desktop* Desktop::instance() {
    return theDesktop;
}

Form* Desktop::find(const QString& name) const {
    const auto found = std::ranges::find(forms_, name, &Form::objectName);
    return found == forms_.end() ? nullptr : *found;
}

void Desktop::add(Form* form, bool modal) {
    form->modal_ |= modal;
    form->shadow_ = new Shadow(*form, form->modal_);
    forms_.append(form);
    form->updateStates();
    form->ensurePolished();
    form->resize(form->wantedSize());
    place(*form);
    form->shadow_->show();
    form->show();
    activate(*form);
    // It has just read what it shows.
    form->stale_ = false;
    form->opened();
}

void Desktop::remove(Form& form) {
    forms_.removeAll(&form);
    closedForms_ << &form;
    delete form.shadow_;
    if (form.isAncestorOf(QApplication::focusWidget())) form.setFocus();
    if (form.opener_ && !form.opener_->closed_ && !form.forced_ && !isModal())
        forms_.move(forms_.indexOf(form.opener_), 0);
    form.closed();
    restack();
    form.hide();
    freeing_.start();
}

/// A handler of a closed window may still be on the stack, waiting in a box or a preview.
void Desktop::freeClosedForms() {
    if (!handlerIsRunning()) qDeleteAll(std::exchange(closedForms_, {}));
}

void Desktop::afterHandler() {
    catchUp();
    updateStates();
    if (!closedForms_.isEmpty()) freeing_.start();
}

/// Only once the last handler has ended: one that waits in a box may be using the rows that a reread would replace.
void Desktop::catchUp() {
    if (catchingUp_ || handlerIsRunning()) return;
    const QScopedValueRollback catchingUp(catchingUp_, true);
    for (Form* form : QList(forms_)) form->catchUp();
}

void Desktop::updateStates() {
    if (updating_) return;
    const QScopedValueRollback updating(updating_, true);
    for (Form* form : QList(forms_)) form->updateStates();
}

void Desktop::raiseWithSubordinates(Form& form) {
    if (!forms_.contains(&form)) return;
    forms_.move(forms_.indexOf(&form), 0);
    for (const QPointer<Form>& subordinate : form.subordinates_) raiseWithSubordinates(*subordinate);
}

void Desktop::activate(Form& form) {
    if (&form == shownAsActive_ && form.subordinates_.isEmpty()) return;
    raiseWithSubordinates(form);
    std::ranges::stable_partition(forms_, &Form::modal_);
    restack();
}

void Desktop::sendToBack(Form& form) {
    if (!forms_.contains(&form)) return;
    forms_.move(forms_.indexOf(&form), forms_.size() - 1);
    restack();
}

void Desktop::restack() {
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
        (*form)->shadow_->raise();
        (*form)->raise();
    }
    for (Form* form : forms_) {
        if (!form->onTop_ || isModal()) continue;
        form->shadow_->raise();
        form->raise();
    }
    Form* front = active();
    if (front == shownAsActive_) return;
    Form* former = std::exchange(shownAsActive_, front);
    if (former && !former->closed_) {
        former->showAsActive(false);
        guarded([former] { former->deactivated(); });
    }
    if (front) {
        front->stale_ = true;
        front->showAsActive(true);
        front->restoreFocus();
        guarded([front] { front->activated(); });
    }
    activeChanged();
}

/// Centres a window until the user moves it, and keeps its title bar within reach.
void Desktop::place(Form& form) {
    if (placing_ || !form.shadow_) return;
    const QScopedValueRollback placing(placing_, true);
    form.resize(form.maximised_ ? size() : form.size().boundedTo(size()));
    const QPoint centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form.size(), rect()).topLeft();
    const QPoint wanted = form.placedByUser_ && !form.maximised_ ? form.pos() : centred;
    const int leftmost = form.placedByUser_ ? 80 - form.width() : 0;
    form.move(std::max(leftmost, std::min(wanted.x(), width() - 80)), std::max(0, std::min(wanted.y(), height() - 40)));
    form.shadow_->setGeometry(
        form.modal_ ? rect() : form.geometry().adjusted(-shadowWidth, -shadowWidth, shadowWidth, shadowWidth));
    form.shadow_->update();
}

void Desktop::resizeEvent(QResizeEvent*) {
    for (Form* form : forms_) {
        if (!form->placedByUser_) form->resize(form->wantedSize());
        place(*form);
    }
}

void Desktop::closeAll(const Form* spared) {
    for (Form* form : QList(forms_))
        if (form != spared) form->forceClose();
}

void Desktop::cascade() {
    const QList<Form*> forms = withTitleBar(forms_);
    int step = 0;
    for (auto form = forms.rbegin(); form != forms.rend(); ++form, ++step) {
        (*form)->placedByUser_ = true;
        (*form)->maximised_ = false;
        const int corner = 8 + 36 * step;
        const QSize room = (size() - QSize(corner, corner)).expandedTo((*form)->minimumSizeHint());
        (*form)->setGeometry({QPoint(corner, corner), (*form)->wantedSize().boundedTo(room)});
        place(**form);
    }
}

void Desktop::tile() {
    const QList<Form*> forms = withTitleBar(forms_);
    if (forms.isEmpty()) return;
    const int columns = int(std::ceil(std::sqrt(forms.size()))), rows = (int(forms.size()) + columns - 1) / columns;
    const QSize cell(width() / columns, height() / rows);
    for (int i = 0; i < forms.size(); ++i) {
        Form& form = *forms[i];
        form.placedByUser_ = true;
        form.maximised_ = false;
        form.resize(cell.expandedTo(form.minimumSizeHint()).boundedTo(size()));
        // A window that needs more than its cell overlaps its neighbours rather than leave the desktop.
        form.move(std::max(0, std::min(i % columns * cell.width(), width() - form.width())),
                  std::min(i / columns * cell.height(), height() - form.height()));
        place(form);
    }
}

}  // namespace kelpo
