#include "platform/system/clock.h"

namespace kelpo {
namespace {

QDateTime held;

}  // namespace

QDateTime now() {
    return held.isValid() ? held : QDateTime::currentDateTime();
}

QDate today() {
    return now().date();
}

void setClock(const QDateTime& moment) {
    held = moment;
}

}  // namespace kelpo
