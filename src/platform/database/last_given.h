#pragma once

#include <optional>

#include "platform/database/database.h"

namespace kelpo::db {

/// What a call gave out for a new row of a table, such as its key, kept for the next call to build on. It holds while
/// the one write to the table since is that row's own insert: then nothing else can have come or gone.
template <typename Given>
class LastGiven {
public:
    explicit LastGiven(QString table) : table_(std::move(table)) {}

    /// What the last call gave, when the one write since was its insert, as `inserted` tells of it; nothing otherwise.
    /// Either way it is forgotten, and the table's revision read for what this call gives.
    template <typename Inserted>
    std::optional<Given> sinceOwnInsert(const Inserted& inserted) {
        const qint64 now = revision(table_);
        std::optional<Given> kept = std::exchange(given_, std::nullopt);
        if (kept && (now != revision_ + 1 || !inserted(*kept))) kept.reset();
        revision_ = now;
        return kept;
    }

    /// What this call gives, as of the revision that `sinceOwnInsert` read.
    void give(Given given) { given_ = std::move(given); }

private:
    QString table_;
    qint64 revision_ = -1;
    std::optional<Given> given_;
};

}  // namespace kelpo::db
