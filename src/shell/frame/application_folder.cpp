#include "shell/frame/application_folder.h"

#include "library/session.h"
#include "library/settings.h"
#include "platform/printing/printer.h"

namespace kelpo {

void followApplicationFolder() {
    session.path_aplicacio = settings::path();
    Printer::instance().pdfFolder = session.path_aplicacio + "\\Impressions";
    applicationFolderFollowed();
}

}  // namespace kelpo
