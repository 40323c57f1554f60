#include <QCoreApplication>

#include "upgrade/new_library.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    kelpo::createLibrary(argv[2], QString(argv[2]) + "/alias.conf");
}
