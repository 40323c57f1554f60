#include "bench.h"
#include "reports/listings/listings.h"

namespace kelpo::bench {
namespace {

double untilFirstPreviewPage(Run& run, const QString& flag, const Handler& print) {
    run.library.update("Personalitzacio.db", {{flag, true}});
    return untilFirstPreviewPage(run, print);
}

const Figure expiredCards{
    "listings: first preview page of every reader's card (50,000)",
    {.milliseconds = 2000, .megabytes = 300},
    [](Run& run) {
        run.record(
            [&] { return untilFirstPreviewPage(run, "pre_caducats", [] { LlistarCaducats(today().addYears(100)); }); });
    },
    3};

const Figure loansInProgress{"listings: first preview page of the loans in progress (of 1,000,000 rows)",
                             {.milliseconds = 2000, .megabytes = 300},
                             [](Run& run) {
                                 run.record([&] {
                                     return untilFirstPreviewPage(
                                         run, "pre_en_prestec", [] { printListing(listings::Tform_llistat_prestecs); });
                                 });
                             },
                             3};

const Figure overdueLoans{"listings: first preview page of the overdue loans (of 1,000,000 rows)",
                          {.milliseconds = 2000, .megabytes = 300},
                          [](Run& run) {
                              run.record([&] {
                                  return untilFirstPreviewPage(run, "pre_retards",
                                                               [] { printListing(listings::Tform_llistat_retards); });
                              });
                          },
                          3};

const Figure newest{"listings: the twenty newest documents", 50,
                    [](Run& run) { run.measure([] { newestDocuments({}); }); }};

}  // namespace
}  // namespace kelpo::bench
