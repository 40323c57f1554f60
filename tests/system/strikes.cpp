#include "system/strikes.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "platform/system/files.h"

namespace kelpo::test {

void startOtherDesk(QProcess& desk, const QString& aliasFile, const QStringList& task) {
    desk.start(siblingProgram("other-desk"), QStringList{aliasFile} + task);
}

QByteArrayList Strikes::run(const QStringList& task) {
    QProcess desk;
    startOtherDesk(desk, aliasFile_, task);
    QByteArrayList told;
    const auto readLines = [&] {
        while (desk.canReadLine()) told << desk.readLine().trimmed();
    };
    while (told.isEmpty() && desk.waitForReadyRead(120'000)) readLines();
    if (told.value(0) != "ready") {
        ADD_FAILURE() << "the other desk did not start its work: " << desk.readAllStandardError().toStdString();
        desk.kill();
        desk.waitForFinished();
        return {};
    }
    told.removeFirst();
    QElapsedTimer working;
    working.start();
    if (span_ < 0) {
        desk.waitForFinished(-1);
        span_ = working.nsecsElapsed() / 1000;
        EXPECT_EQ(desk.exitCode(), 0) << desk.readAllStandardError().toStdString();
    } else {
        QThread::usleep(random_() % (span_ + 1));
        desk.kill();
        desk.waitForFinished(-1);
    }
    killed_ = desk.exitStatus() == QProcess::CrashExit;
    readLines();
    return told;
}

}  // namespace kelpo::test
