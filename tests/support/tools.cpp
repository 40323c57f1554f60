#include "support/tools.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kelpo::test {

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(240'000))
        ADD_FAILURE() << program.toStdString() << ": " << process.errorString().toStdString();
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAllStandardOutput(), process.readAllStandardError()};
}

QString pdfText(const QString& pdf) {
    return runTool("pdftotext", {"-layout", pdf, "-"}).output.simplified();
}

int pdfPageCount(const QString& pdf) {
    return runTool("pdfinfo", {pdf}).output.section("Pages:", 1).section('\n', 0, 0).toInt();
}

QStringList barcodesIn(const QString& pdf) {
    const QTemporaryDir folder;
    runTool("pdftoppm", {"-png", "-gray", "-r", "300", "-singlefile", pdf, folder.filePath("page")});
    QStringList codes =
        runTool("zbarimg", {"-q", "--raw", "--nodbus", "-Sdisable", "-Scode39.enable", folder.filePath("page.png")})
            .output.split('\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

Server::Server(const QString& script, const QStringList& arguments) {
    // Debian's own Python, which is the one that sees its packages.
    process_.start("/usr/bin/python3", QStringList{"-u", TESTS_FOLDER "/support/" + script} + arguments);
    while (!process_.canReadLine() && process_.waitForReadyRead(60'000)) {
    }
    port_ = process_.readLine().trimmed().toInt();
    EXPECT_GT(port_, 0) << process_.readAllStandardError().toStdString();
}

Server::~Server() {
    process_.kill();
    process_.waitForFinished();
}

}  // namespace kelpo::test
