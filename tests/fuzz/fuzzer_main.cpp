// The entry points of libFuzzer; scripts/fuzz builds it once for each target.

#include <QGuiApplication>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    kelpo::test::TARGET(QByteArray(data, qsizetype(size)));
    return 0;
}
