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
    if (kind == Current) {
        if (auto first = connection_->fetchFirstIds(select_, readAll_)) {
            ids_ = std::move(*first);
            return;
        }
        readAll_ = true;
    }
    ids_ = connection_->fetchIds(select_);
    if (kind == Current) return;
    if (ids_.size() <= smallResult) {
        for (auto& [id, record] : connection_->fetchRows(select_, ids_)) kept_[id] = std::move(record);
        // Those that another desk deleted meanwhile.
        for (const RowId id : ids_)
            if (!kept_.contains(id)) kept_[id] = Record();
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
    const auto kept = kept_.constFind(id(index));
    if (kept != kept_.cend()) return *kept;
    if (!watching_) return reread(ids_[index]);
    if (!ahead_.contains(ids_[index])) readAhead(index);
    return ahead_.value(ids_[index]);
}

void Result::readAhead(int index) {
    ahead_.clear();
    if (!connection_) return;
    std::vector<RowId> wanted;
    for (int at = index; at < size() && wanted.size() < size_t(Plan::rowsAtOnce); ++at)
        if (!kept_.contains(ids_[at])) wanted.push_back(ids_[at]);
    for (const RowId id : wanted) ahead_[id] = Record();
    for (auto& [id, record] : connection_->fetchRows(select_, wanted)) ahead_[id] = std::move(record);
}

int Result::indexOf(RowId id) {
    auto found = std::ranges::find(ids_, id);
    if (found == ids_.end() && !readAll_) {
        readRest();
        found = std::ranges::find(ids_, id);
    }
    return found == ids_.end() ? -1 : int(found - ids_.begin());
}

void Result::readRest() {
    if (readAll_ || !connection_) return;
    std::vector<RowId> all = connection_->fetchIds(select_);
    readAll_ = true;
    if (all.size() >= ids_.size() && std::equal(ids_.begin(), ids_.end(), all.begin())) {
        ids_ = std::move(all);
        return;
    }
    // A desk has written meanwhile. The rows already read keep their places, and those after the last of them follow,
    // as if all had been read at first; the next move reads them all again.
    const QSet<RowId> read(ids_.begin(), ids_.end());
    const auto last = std::ranges::find(all, ids_.back());
    for (auto after = last == all.end() ? all.begin() : last + 1; after != all.end(); ++after)
        if (!read.contains(*after)) ids_.push_back(*after);
}

Record Result::reread(RowId id) {
    return connection_ ? connection_->fetchRow(select_, id) : Record();
}

void Result::keep(const std::vector<RowId>& changing) {
    const QSet<RowId> wanted(changing.begin(), changing.end());
    for (const RowId id : ids_) {
        if (!wanted.contains(id) || kept_.contains(id)) continue;
        const auto read = ahead_.constFind(id);
        kept_[id] = read != ahead_.cend() ? *read : reread(id);
    }
}

}  // namespace kelpo::db
