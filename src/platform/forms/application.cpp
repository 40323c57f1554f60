#include "platform/forms/application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QWheelEvent>
#include <cstdio>

#include "platform/base/error.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/forms/theme.h"

namespace kelpo {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));
    auto* catalan = new QTranslator(this);
    if (catalan->load("qtbase_ca", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(catalan);
    theme::apply();
    actionSignals().failed.connect(this, [](const QString& error) { showError(error); });
}

bool Application::starts(const Handler& opening) {
    try {
        opening();
        return true;
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::fflush(stderr);
        showError(QString::fromUtf8(error.what()));
    }
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        if (receiver->isWidgetType() && intercept(*static_cast<QWidget*>(receiver), *event)) return true;
        return QApplication::notify(receiver, event);
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    }
    return true;
}

bool Application::intercept(QWidget& receiver, QEvent& event) {
    const QEvent::Type type = event.type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::Wheel)
        return false;
    Form* form = Form::containing(&receiver);
    if (!form || activePopupWidget()) return false;

    if (type == QEvent::MouseButtonPress) {
        form->activate();
        return false;
    }
    if (type == QEvent::Wheel) {
        turnWheelIntoKeys(static_cast<QWheelEvent&>(event).angleDelta().y());
        return true;
    }
    return form->takesKey(receiver, static_cast<QKeyEvent&>(event));
}

/// Each notch is one Up or Down on the focused control.
void Application::turnWheelIntoKeys(int delta) {
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    for (wheelRemainder_ += delta; std::abs(wheelRemainder_) >= notch;) {
        const bool up = wheelRemainder_ > 0;
        wheelRemainder_ -= up ? notch : -notch;
        QKeyEvent key(QEvent::KeyPress, up ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        if (QWidget* focused = focusWidget()) sendEvent(focused, &key);
    }
}

}  // namespace kelpo
