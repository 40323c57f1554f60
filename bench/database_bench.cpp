#include "bench.h"

namespace kelpo::bench {
namespace {

const Figure keyedLookups{
    "database: 1,000 keyed lookups", {.timesBare = 2}, [](Run& run) {
        const QString select =
            "SELECT revisio, suport, nregistre, disponibilitat FROM 'Documents.db' WHERE nregistre=:nregistre";
        const db::Params key{{"nregistre", "LLI000700"}};
        run.measure([&] {
            for (int lookup = 0; lookup < 1000; ++lookup) db::first(select, key);
        });
        run.compareWithBareEngine(
            "SELECT revisio, suport, nregistre, disponibilitat FROM documents WHERE nregistre='LLI000700'", 1000);
    }};

const Figure titleScan{
    "database: UPPER(titol) LIKE scan", {.timesBare = 1.5}, [](Run& run) {
        run.measure([] { db::all("SELECT nregistre FROM 'Documents.db' WHERE UPPER(titol) LIKE '%SECRET DEL FAR%'"); });
        run.compareWithBareEngine("SELECT nregistre FROM documents WHERE UPPER(titol) LIKE '%SECRET DEL FAR%'");
    }};

}  // namespace
}  // namespace kelpo::bench
