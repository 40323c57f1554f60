#pragma once

#include <QString>
#include <stdexcept>

namespace kelpo {

/// A failure whose message, in Catalan, is fit to be shown to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// Ends the running action without a message. It is no std::exception, so that error handlers let it pass.
struct Cancelled {};

}  // namespace kelpo
