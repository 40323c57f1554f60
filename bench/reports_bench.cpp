#include "bench.h"
#include "reports/letters/merge.h"
#include "reports/output.h"

namespace kelpo::bench {
namespace {

const Figure listing{
    "reports: first preview page of all readers (50,000)",
    {.milliseconds = 2000, .megabytes = 300},
    [](Run& run) {
        run.record([&] {
            return untilFirstPreviewPage(run, [] {
                Report report{
                    "Lectors",
                    db::all("SELECT dni, cognoms+', '+nom AS nnom, datarenova FROM 'Lectors.db' ORDER BY nnom")};
                report.columns({{"Carnet", "dni", 25_mm},
                                {"", "dni", 50_mm, Barcode},
                                {"Nom", "nnom"},
                                {"Caducitat", "datarenova", 25_mm}});
                previewOrPrint(report.total("Total: "), true);
            });
        });
    },
    3};

const Figure merge{
    "reports: merge a letter", 5, [](Run& run) {
        const db::Records loans =
            db::all("SELECT * FROM 'Documents.db' A, 'Prestecs.db' B WHERE A.nregistre=B.nregistre AND B.autoindex<4");
        run.measure([&] {
            const db::Record reader = readerWithCategory("0000000001");
            mergeTemplate(inApplicationFolder(reader["doc_retorn_de_prestecs"].text()),
                          withDocuments(readerValues(reader), loans, DocumentLayout::ReminderLetter));
        });
    }};

}  // namespace
}  // namespace kelpo::bench
