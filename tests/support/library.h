#pragma once

#include "platform/database/database.h"

namespace kelpo::test {

/// Puts rows into the open database. Each has sensible values, which the given columns replace.
class Library {
public:
    /// With every right, and with today's checks done.
    void addUser(const QString& code, const QString& password, const db::Params& columns = {});
    /// An "Adult" with a valid card. Gives the card number.
    QString addReader(const QString& surnames, const QString& name, const db::Params& columns = {});
    /// A "Llibre" on "Préstec". Gives the register number.
    QString addDocument(const QString& title, const db::Params& columns = {});
    /// Lent today, for 21 days. These two give the row's autoindex.
    int lend(const QString& document, const QString& reader, const db::Params& columns = {});
    int reserve(const QString& document, const QString& reader, const db::Params& columns = {});
    /// A service of group "A" that nobody has booked.
    void addService(const QString& name, int minutes);

    /// Changes columns of the rows that meet the condition: update("Seguretat.db", {{"prestecs", false}}).
    void update(const QString& table, const db::Params& columns, const QString& condition = "true");
    int count(const QString& table, const QString& condition = "true") const;
    db::Record reader(const QString& card) const;
    db::Record document(const QString& number) const;
    db::Record loan(int autoindex) const;

private:
    int readers_ = 0, documents_ = 0;
};

}  // namespace kelpo::test
