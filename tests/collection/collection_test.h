#pragma once

#include "support/program_test.h"

namespace kelpo::test {

/// A reader, and the documents of a small collection.
class CollectionTest : public ProgramTest {
protected:
    int rows(const QString& table, const QString& condition = "true") const { return library.count(table, condition); }
    QStringList numbers(const QString& select, const db::Params& params = {}) const {
        return db::texts(select, params);
    }

    const QString marta = library.addReader("Vila Soler", "Marta");
};

}  // namespace kelpo::test
