#include "bench.h"
#include "reports/Unit_llistat_retards_excesius.h"
#include "reports/listings/listings.h"
#include "reports/mailings/envelopes.h"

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

/// The other listings over the readers or the loans. Where the sample has few rows for one, `matchEveryone` makes every
/// reader one: the first page costs the most when all match.
struct WholeListing {
    WholeListing(const QString& name, const QString& flag, const Handler& matchEveryone, const Handler& print)
        : figure(
              "listings: first preview page of " + name, {.milliseconds = 2000, .megabytes = 300},
              [=](Run& run) {
                  if (matchEveryone) matchEveryone();
                  run.record([&] { return untilFirstPreviewPage(run, flag, print); });
              },
              3) {}

    Figure figure;
};

const WholeListing sanctioned{
    "the sanctioned readers (50,000)", "pre_sancionats",
    [] {
        db::execute("UPDATE 'Lectors.db' SET datasancio=:day", {{"day", today().addDays(30)}});
    },
    [] { printListing(listings::Tform_llistat_sancionats); }};
const WholeListing disabled{"the disabled readers (50,000)", "pre_deshabilitats",
                            [] { db::execute("UPDATE 'Lectors.db' SET deshabilit=true"); },
                            [] { printListing(listings::Tform_llistat_deshabilitats); }};
const WholeListing withNotes{"the readers with notes (50,000)", "pre_notesiavisos",
                             [] { db::execute("UPDATE 'Lectors.db' SET notes='Té el carnet a la calaixera.'"); },
                             [] { printListing(listings::Tform_llistat_notes_i_avisos); }};
const WholeListing ofCategory{
    "the readers of the largest category", "pre_especials", {}, [] {
        listReadersOfCategory(db::first("SELECT categoria, COUNT(categoria) AS n FROM 'Lectors.db' "
                                        "GROUP BY categoria ORDER BY n DESC")["categoria"]
                                  .text());
    }};
const WholeListing excessive{
    "the excessive delays (of 1,000,000 rows)", "pre_retards_excesius", {}, listExcessiveDelays};

const Figure envelopes{
    "envelopes: first preview page of every reader's (50,000)",
    {.milliseconds = 2000, .megabytes = 300},
    [](Run& run) {
        const db::Record ends = db::first(
            "SELECT MIN(cognoms) AS first, MAX(cognoms) AS last FROM 'Lectors.db' WHERE NOT dni='0000000000'");
        const Tform_llistat_sobres all{
            {"Totes les categories", "Indiferent", ends["first"].text(), ends["last"].text(), true}};
        run.record([&] { return untilFirstPreviewPage(run, [&] { all.print(); }); });
    },
    3};

const Figure envelopeChooser{"envelopes: open the chooser, with every surname twice", 500,
                             openingOf("menu_impressio_de_sobres"), 5};

const Figure newest{"listings: the twenty newest documents", 50,
                    [](Run& run) { run.measure([] { newestDocuments({}); }); }};

}  // namespace
}  // namespace kelpo::bench
