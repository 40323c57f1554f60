#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace kelpo {

/// Calls its listeners in order. Unlike a Qt signal it lets their exceptions reach the caller.
template <class... Args>
class Signal {
public:
    /// The listener is dropped when its owner is destroyed.
    void connect(QObject* owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each.owner; });
        listeners_.push_back({owner, std::move(listener)});
    }

    void disconnect(QObject* owner) {
        std::erase_if(listeners_, [owner](const Listener& each) { return each.owner == owner; });
    }

    void operator()(Args... args) const {
        for (const Listener& each : std::vector(listeners_))
            if (each.owner) each.call(args...);
    }

private:
    struct Listener {
        QPointer<QObject> owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace kelpo
