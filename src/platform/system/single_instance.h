#pragma once

#include <QLockFile>
#include <functional>
#include <memory>

class QLocalServer;

namespace kelpo {

/// One running copy for each user's desktop and name: a lock says who is first, and a local socket reaches it.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    ~SingleInstance();

    bool isFirst() const { return first_; }
    /// In the first copy: what to do when a later one asks for it.
    void onSummons(std::function<void()> comeForward);
    /// In a later copy.
    void summonFirst() const;

private:
    QString path_;
    QLockFile lock_;
    bool first_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace kelpo
