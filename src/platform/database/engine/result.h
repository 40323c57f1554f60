#pragma once

#include <QSet>

#include "platform/database/engine/connection.h"

namespace kelpo::db {

/// The rows of a selection. When they are rows of one table it keeps their ids and reads each as it is needed, so
/// that opening the whole catalogue loads none of it. A current result in key order reads at first only the ids of its
/// first rows, and the others when something beyond them is asked for.
class Result : public QObject {
public:
    /// A snapshot keeps the values of its rows across our later writes; a current result reads them afresh.
    enum Kind { Snapshot, Current };
    Result(Bound select, Kind kind);
    ~Result() override;

    int size() {
        readRest();
        return int(hasIds() ? ids_.size() : records_.size());
    }
    /// Whether there is a row at that index, reading no further than it needs.
    bool reaches(int index) {
        if (index < int(hasIds() ? ids_.size() : records_.size())) return true;
        return !readAll_ && size() > index;
    }
    /// A missing record when another desk has deleted the row.
    Record at(int index);
    const Plan& plan() const { return select_.plan(); }

    bool hasIds() const { return !plan().rowIdsSql.isEmpty(); }
    RowId id(int index) {
        if (index >= int(ids_.size())) readRest();
        return ids_[index];
    }
    /// -1 when it is not among the rows.
    int indexOf(RowId id);
    /// The row as it is stored now.
    Record reread(RowId id);
    void insert(int index, RowId id) {
        readRest();
        ids_.insert(ids_.begin() + index, id);
    }
    void erase(int index) {
        readRest();
        ids_.erase(ids_.begin() + index);
    }

private:
    void readRest();
    void keep(const std::vector<RowId>& changing);
    /// Reads the rows from that index on that are not kept yet, as many as one reading takes, into `ahead_`.
    void readAhead(int index);

    QPointer<Connection> connection_;
    Bound select_;
    Records records_;
    std::vector<RowId> ids_;
    QHash<RowId, Record> kept_;
    /// Of a snapshot too large to keep whole: the rows read last, which a grid shows next.
    QHash<RowId, Record> ahead_;
    bool watching_ = false;
    /// False while only the first ids are read.
    bool readAll_ = true;
};

}  // namespace kelpo::db
