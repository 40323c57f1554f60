#include "programs/program.h"

#include "programs/windows.h"

namespace kelpo {

Program::Program(const QString& aliasFile) : data(aliasFile) {
    tieWindows();
    window.changeUser();
}

}  // namespace kelpo
