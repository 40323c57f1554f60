#include "platform/forms/form.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "platform/forms/theme.h"

namespace kelpo {
namespace {

Surface* theSurface = nullptr;

void collectTabStops(QWidget* widget, QList<QWidget*>& stops);

void collectTabStops(const QLayout* layout, QList<QWidget*>& stops) {
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        item->widget() ? collectTabStops(item->widget(), stops) : collectTabStops(item->layout(), stops);
    }
}

void collectTabStops(QWidget* widget, QList<QWidget*>& stops) {
    if (!widget || widget->isHidden()) return;
    if (const auto* pages = qobject_cast<QTabWidget*>(widget)) {
        stops << pages->tabBar();
        collectTabStops(pages->currentWidget(), stops);
    } else if (widget->focusPolicy() != Qt::NoFocus) {
        stops << widget;
    } else {
        collectTabStops(widget->layout(), stops);
    }
}

bool takesTab(const QWidget* widget) {
    return widget->isEnabled() && widget->focusPolicy() & Qt::TabFocus;
}

/// The control that a widget is, or is a part of.
QWidget* controlAround(QWidget* widget) {
    while (widget && !dynamic_cast<Behaviour*>(widget)) widget = widget->parentWidget();
    return widget;
}

Behaviour* behaviourOf(QWidget* widget) {
    return dynamic_cast<Behaviour*>(controlAround(widget));
}

}  // namespace

/// Shows the caption; dragging it moves the window, and a double click makes it fill the desktop.
class Form::TitleBar : public QFrame {
public:
    explicit TitleBar(Form& form) : form_(form) {
        setObjectName("titleBar");
        title->setObjectName("title");
        title->setTextFormat(Qt::PlainText);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(13, 6, 13, 7);
        layout->addWidget(title);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QLabel* title = new QLabel;

private:
    void mousePressEvent(QMouseEvent* event) override { grip_ = event->globalPosition().toPoint() - form_.pos(); }

    void mouseMoveEvent(QMouseEvent* event) override {
        form_.placedByUser_ = true;
        form_.move(event->globalPosition().toPoint() - grip_);
        Surface::instance()->place(form_);
    }

    void mouseDoubleClickEvent(QMouseEvent*) override {
        form_.maximised_ = !form_.maximised_;
        form_.fitContent();
    }

    Form& form_;
    QPoint grip_;
};

Form::Form(const QString& name, const QString& caption) : QFrame(Surface::instance()), titleBar_(new TitleBar(*this)) {
    hide();
    setObjectName(name);
    setProperty("form", true);
    setFocusPolicy(Qt::NoFocus);
    // Else each repaint would also paint the windows and shadows underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    unplaced_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    layout->addWidget(body_, 1);
    setCaption(caption);
}

Form* Form::containing(const QWidget* widget) {
    return nearest<Form>(widget);
}

void Form::enrol(QWidget& widget, Behaviour& behaviour, const QString& name) {
    widget.setParent(unplaced_);
    widget.setObjectName(name);
    controls_.push_back(&behaviour);
}

void Form::setContent(Item content) {
    auto* layout = new QVBoxLayout(body_);
    layout->setContentsMargins(13, 8, 13, 13);
    content.addTo(layout);
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
    titleBar_->title->setText(caption);
    titleBar_->title->setVisible(!caption.isEmpty());
    titleBar_->setMaximumHeight(caption.isEmpty() ? 4 : QWIDGETSIZE_MAX);
}

QSize Form::wantedSize() {
    QSize size = sizeHint().expandedTo(leastSize_ + QSize(0, titleBar_->sizeHint().height()));
    if (hasHeightForWidth()) {
        const int least = leastSize_.height() + titleBar_->sizeHint().height();
        size.setHeight(std::max(heightForWidth(size.width()), least));
    }
    return size;
}

void Form::fitContent() {
    if (isHidden()) return;
    updateStates();
    // A control that grew deep inside reaches this window's size one level of nested layouts per round of requests.
    for (int level = 0; level < 12; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    resize(wantedSize());
    Surface::instance()->place(*this);
}

bool Form::event(QEvent* event) {
    // Qt paints no ground for an opaque widget.
    if (event->type() == QEvent::Paint) QPainter(this).fillRect(rect(), theme::surface);
    const bool result = QFrame::event(event);
    if (event->type() == QEvent::Resize && !isHidden() && !closed_) Surface::instance()->place(*this);
    // What nothing in the window wanted must not travel on to the main window.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) event->accept();
    return result;
}

void Form::updateStates() {
    for (size_t i = 0; i < controls_.size() && !closed_; ++i) controls_[i]->updateState();
}

void Form::work(const Handler& task) {
    const BusyCursor busy;
    const QScopedValueRollback working(working_, true);
    updateStates();
    keepPainting();
    task();
}

// Activation and focus

void Form::activate() {
    if (!closed_) Surface::instance()->activate(*this);
}

void Form::sendToBack() {
    if (!closed_) Surface::instance()->sendToBack(*this);
}

bool Form::isActive() const {
    return Surface::instance()->active() == this;
}

void Form::followTables(const QStringList& tables, Handler reread) {
    followed_ = tables;
    reread_ = std::move(reread);
    seen_ = revisions();
}

void Form::rereadTables() {
    seen_ = revisions();
    stale_ = faulted_ = false;
    if (reread_) reread_();
}

void Form::catchUp() {
    if (!reread_ || closed_ || isHeld() || (faulted_ && !stale_)) return;
    // A check or a reread that fails tells nothing: the action that met the fault has told it, and the next one will.
    // The window shows what it showed, and only its own actions, or coming to the front again, try again, so that a
    // lost server is not sought at every key.
    try {
        if (stale_ || revisions() != seen_) rereadTables();
    } catch (const std::exception&) {
        stale_ = false;
        faulted_ = true;
    }
}

std::vector<qint64> Form::revisions() const {
    std::vector<qint64> revisions;
    for (const QString& table : followed_) revisions.push_back(db::revision(table));
    return revisions;
}

void Form::showAsActive(bool active) {
    for (QWidget* part : std::initializer_list<QWidget*>{titleBar_, titleBar_->title}) {
        part->setProperty("active", active);
        style()->unpolish(part);
        style()->polish(part);
        part->update();
    }
}

QList<QWidget*> Form::tabStops() const {
    QList<QWidget*> stops;
    collectTabStops(body_, stops);
    return stops;
}

bool Form::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = tabStops();
    const auto holdsFocus = [this](const QWidget* stop) {
        return stop == focusWidget() || stop->isAncestorOf(focusWidget());
    };
    qsizetype index = std::ranges::find_if(stops, holdsFocus) - stops.begin();
    if (index == stops.size() && next) index = -1;
    for (qsizetype tried = 0; tried < stops.size(); ++tried) {
        index = (index + (next ? 1 : stops.size() - 1)) % stops.size();
        if (!takesTab(stops[index])) continue;
        stops[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    setFocus();
    return true;
}

void Form::focus(QWidget* control) {
    if (closed_) return;
    updateStates();
    if (isActive() && !isHeld()) control->setFocus(Qt::TabFocusReason);
    noteFocus(control);
}

void Form::noteFocus(QWidget* widget) {
    if (widget == this || widget == focused_ || closed_) return;
    Behaviour* left = behaviourOf(focused_);
    Behaviour* entered = behaviourOf(widget);
    focused_ = widget;
    if (left == entered || isHidden()) return;
    if (left) left->focusLeft();
    if (entered && focused_ == widget) entered->focusCame();
}

void Form::restoreFocus() {
    updateStates();
    if (focused_ && focused_->isEnabled() && focused_->isVisibleTo(this))
        return focused_->setFocus(Qt::ActiveWindowFocusReason);
    const QList<QWidget*> stops = tabStops();
    const auto first = std::ranges::find_if(stops, takesTab);
    first == stops.end() ? setFocus() : focus(*first);
}

// Keys

void Form::addShortcut(const QString& key, Handler handler, Condition available) {
    shortcuts_.push_back({keyNamed(key), std::move(handler), std::move(available)});
}

bool Form::takesKey(QWidget& receiver, const QKeyEvent& event) {
    if (closed_ || isHeld()) return true;
    bool taken = true;
    guarded([&] {
        taken = previewKey(event);
        if (taken || event.type() != QEvent::KeyPress) return;
        Behaviour* control = behaviourOf(&receiver);
        const QKeyCombination key = keyOf(event);
        taken = takesShortcut(key) || (control && control->takesKey(event)) || takesEscape(key);
    });
    return taken;
}

/// Esc that nothing else took does what Sortir does, while Sortir can be clicked and no row is being edited, so that
/// a window can be left without the mouse and an edit is never lost by it.
bool Form::takesEscape(QKeyCombination key) {
    if (key != QKeyCombination(Qt::Key_Escape)) return false;
    auto* exit = findChild<QAbstractButton*>("BtnSortir");
    if (!exit || !exit->isEnabled() || !exit->isVisibleTo(this) || editsARow() || hasWorkInHand()) return false;
    exit->click();
    return true;
}

bool Form::editsARow() const {
    return std::ranges::any_of(controls_, &Behaviour::editsARow);
}

bool Form::takesShortcut(QKeyCombination key) {
    updateStates();
    for (Behaviour* control : controls_)
        if (control->takesShortcut(key)) return true;
    for (const Shortcut& shortcut : shortcuts_) {
        if (shortcut.key != key || (shortcut.available && !shortcut.available())) continue;
        guarded(shortcut.handler);
        return true;
    }
    if (key != QKeyCombination(Qt::ControlModifier, Qt::Key_F4)) return false;
    // Where the exit button is off, as over an unsaved card, so is its key.
    const auto* exit = findChild<QWidget*>("BtnSortir");
    if (!exit || exit->isEnabled()) guarded([this] { requestClose(); });
    return true;
}

// Holding and closing

Form::Hold::Hold(Form* form) : form_(form) {
    if (!form_ || form_->holds_++ > 0) return;
    if (form_->isActive()) form_->setFocus();
    form_->body_->setEnabled(false);
}

Form::Hold::~Hold() {
    if (!form_ || --form_->holds_ > 0) return;
    form_->body_->setEnabled(true);
    if (!form_->closed_ && form_->isActive()) form_->restoreFocus();
}

void Form::adopt(Form* subordinate) {
    subordinate->opener_ = this;
    subordinate->modal_ = modal_;
    subordinates_ << subordinate;
    auto hold = std::make_shared<std::optional<Hold>>(std::in_place, this);
    subordinate->closed.connect(this, [this, subordinate, hold] {
        subordinates_.removeAll(subordinate);
        hold->reset();
    });
}

void Form::requestClose() {
    if (!isHeld() && mayClose()) close();
}

void Form::close() {
    if (closed_ || isClosing_) return;
    const QScopedValueRollback closingNow(isClosing_, true);
    for (const QPointer<Form>& subordinate : QList(subordinates_))
        if (subordinate) subordinate->forceClose();
    closing();
    finishClosing();
}

void Form::forceClose() {
    if (closed_) return;
    forced_ = true;
    guarded([this] { close(); });
    finishClosing();
}

void Form::finishClosing() {
    if (std::exchange(closed_, true)) return;
    Surface::instance()->remove(*this);
}

void Form::waitUntilClosed() {
    if (!closed_) Surface::instance()->waiting(*this);
    if (!closed_) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        QEventLoop loop;
        closed.connect(&loop, [&loop] { loop.quit(); });
        loop.exec();
        QApplication::restoreOverrideCursor();
    }
    if (forced_ || !closed_) throw Cancelled();
}

void detail::putOnDesktop(Form* form, Showing showing) {
    Surface::instance()->add(form, showing == Showing::Modal);
}

Surface::Surface() {
    theSurface = this;
}

Surface::~Surface() {
    if (theSurface == this) theSurface = nullptr;
}

Surface* Surface::instance() {
    return theSurface;
}

}  // namespace kelpo
