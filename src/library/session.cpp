#include "library/session.h"

#include "library/Unit_modul_dades.h"
#include "platform/base/text.h"
#include "platform/system/clock.h"

namespace kelpo {

bool Session::isMaster() const {
    return !isReaderMode() && modul_dades && codi_usuari == modul_dades->alias["master_code"];
}

QString librarianStamp() {
    return session.codi_usuari + " (" + dateText(today()) + ')';
}

}  // namespace kelpo
