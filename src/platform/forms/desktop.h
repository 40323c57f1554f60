#pragma once

#include <QTimer>

#include "platform/forms/form.h"

namespace kelpo {

/// The area of the main window on which all forms lie. There is one.
class Desktop : public QWidget {
public:
    Desktop();
    ~Desktop() override;
    static Desktop* instance();

    /// Front to back.
    const QList<Form*>& forms() const { return forms_; }
    Form* active() const { return forms_.value(0); }
    Form* find(const QString& name) const;
    bool isModal() const { return active() && active()->modal_; }

    /// Forces them to close, front to back.
    void closeAll(const Form* spared = nullptr);
    void cascade();
    void tile();

    /// Lets the controls of every window follow their conditions.
    void updateStates();
    void afterHandler();

    /// Another window is in front.
    Signal<> activeChanged;
    /// A handler is about to wait until this window closes.
    Signal<Form&> waiting;

private:
    friend class Form;
    friend void detail::putOnDesktop(Form*, detail::Showing);

    void add(Form* form, bool modal);
    void remove(Form& form);
    void activate(Form& form);
    void sendToBack(Form& form);
    void raiseWithSubordinates(Form& form);
    void restack();
    void place(Form& form);
    void freeClosedForms();
    void resizeEvent(QResizeEvent* event) override;

    QList<Form*> forms_, closedForms_;
    QPointer<Form> shownAsActive_;
    QTimer freeing_;
    bool updating_ = false, placing_ = false;
};

}  // namespace kelpo
