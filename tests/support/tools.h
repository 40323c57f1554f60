#pragma once

#include <QProcess>
#include <QStringList>

/// Other programs, as witnesses and as peers.
namespace kelpo::test {

struct ToolResult {
    int exitCode;
    QString output, errors;
};

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// With each run of blanks and line breaks as one blank.
QString pdfText(const QString& pdf);
int pdfPageCount(const QString& pdf);
/// The Code 39 symbols that a scanner reads off the first page, sorted.
QStringList barcodesIn(const QString& pdf);

/// A Python script of tests/support that serves on loopback and prints its port first. It ends with this object.
class Server {
public:
    Server(const QString& script, const QStringList& arguments);
    ~Server();
    int port() const { return port_; }

private:
    QProcess process_;
    int port_;
};

}  // namespace kelpo::test
