#pragma once

#include <QTimer>

#include "platform/forms/form.h"

namespace kelpo {

/// The area of the main window on which all forms lie. There is one.
class Desktop : public Surface {
public:
    Desktop();
    ~Desktop() override;
    static Desktop* instance();

    Form* find(const QString& name) const;
    bool isModal() const { return active() && active()->modal_; }

    /// Forces them to close, front to back.
    void closeAll(const Form* spared = nullptr);
    void cascade();
    void tile();

    /// Lets the controls of every window follow their conditions.
    void updateStates();

    /// Another window is in front.
    Signal<> activeChanged;

private:
    void add(Form* form, bool modal) override;
    void remove(Form& form) override;
    void activate(Form& form) override;
    void sendToBack(Form& form) override;
    void place(Form& form) override;
    void afterHandler();
    void catchUp();
    void raiseWithSubordinates(Form& form);
    void restack();
    void freeClosedForms();
    void resizeEvent(QResizeEvent* event) override;

    QList<Form*> closedForms_;
    QPointer<Form> shownAsActive_;
    QTimer freeing_;
    bool updating_ = false, placing_ = false, catchingUp_ = false;
};

}  // namespace kelpo
