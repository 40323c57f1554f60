#include <QDir>

#include "platform/database/engine/driver.h"
#include "platform/database/engine/file_driver.h"
#include "platform/database/engine/server_driver.h"

namespace kelpo::db {

std::unique_ptr<Driver> Driver::open(const Place& place, Mode mode) {
    if (place.isFile())
        return std::make_unique<FileDriver>(QDir(place.folder).filePath("kelpo.db"), place.password, mode);
    return std::make_unique<ServerDriver>(place.server, place.serverPassword, place.serverAccount, mode);
}

}  // namespace kelpo::db
