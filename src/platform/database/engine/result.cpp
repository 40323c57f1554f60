#include "platform/database/engine/result.h"

#include <algorithm>

namespace kelpo::db {
namespace {

/// A snapshot up to this size is read whole at once.
constexpr size_t smallResult = 500;

}  // namespace

Result::Result(Bound select, Kind kind) : connection_(&connection()), select_(std::move(select)) {
    if (!hasIds()) {
        records_ = connection_->fetch(select_);
        return;
    }
    ids_ = connection_->fetchIds(select_);
    if (kind == Current) return;
    if (ids_.size() <= smallResult) {
        for (const RowId id : ids_) kept_[id] = reread(id);
        return;
    }
    watching_ = true;
    ++connection_->unreadResults[plan().table];
    connection_->beforeChange[plan().table].connect(this, [this](const std::vector<RowId>& ids) { keep(ids); });
}

Result::~Result() {
    if (watching_ && connection_) --connection_->unreadResults[plan().table];
}

Record Result::at(int index) {
    if (!hasIds()) return records_[index];
    const auto kept = kept_.constFind(ids_[index]);
    return kept != kept_.cend() ? *kept : reread(ids_[index]);
}

int Result::indexOf(RowId id) const {
    const auto found = std::ranges::find(ids_, id);
    return found == ids_.end() ? -1 : int(found - ids_.begin());
}

Record Result::reread(RowId id) {
    return connection_ ? connection_->fetchRow(select_, id) : Record();
}

void Result::keep(const std::vector<RowId>& changing) {
    const QSet<RowId> wanted(changing.begin(), changing.end());
    for (const RowId id : ids_)
        if (wanted.contains(id) && !kept_.contains(id)) kept_[id] = reread(id);
}

}  // namespace kelpo::db
