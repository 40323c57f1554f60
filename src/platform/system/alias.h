#pragma once

#include <QMap>
#include <QString>

namespace kelpo {

/// The owner-only file that says where the data are and holds the installation's secrets: lines of `name = value`.
class Alias {
public:
    /// The file that KELPO_ALIAS names, else kelpo/alias.conf in the user's configuration folder.
    static QString defaultFile();
    /// Throws, saying what is wrong, when the file is missing, is no file or cannot be read.
    static Alias read(const QString& file = defaultFile());
    /// Never overwrites a file.
    void writeNew(const QString& file) const;
    /// Puts this one in the file's place, all at once.
    void replace(const QString& file) const;

    /// Empty when the file does not set it.
    QString operator[](const QString& name) const;
    /// The file that it was read from.
    const QString& file() const { return file_; }
    /// Keeps the comments and the order of the other lines.
    void set(const QString& name, const QString& value);

private:
    qsizetype lineOf(const QString& name) const;

    QStringList lines_;
    QString file_;
};

}  // namespace kelpo
