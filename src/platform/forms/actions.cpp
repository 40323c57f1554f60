#include "platform/forms/actions.h"

#include <QScopedValueRollback>

#include "platform/base/error.h"

namespace kelpo {
namespace {

int runningHandlers = 0;
bool onlyPainting = false;

}  // namespace

ActionSignals& actionSignals() {
    static ActionSignals signals;
    return signals;
}

bool guarded(const Handler& handler) {
    bool succeeded = false;
    ++runningHandlers;
    try {
        if (handler) handler();
        succeeded = true;
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
        actionSignals().failed(QString::fromUtf8(error.what()));
    }
    --runningHandlers;
    actionSignals().ended();
    return succeeded;
}

bool handlerIsRunning() {
    return runningHandlers > 0;
}

void keepPainting() {
    const QScopedValueRollback painting(onlyPainting, true);
    actionSignals().painting();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void keepListening() {
    const QScopedValueRollback painting(onlyPainting, true);
    actionSignals().painting();
    QCoreApplication::processEvents();
}

bool isOnlyPainting() {
    return onlyPainting;
}

}  // namespace kelpo
