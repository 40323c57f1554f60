#include "reports/Unit_llistat_adquisicions.h"

#include "platform/base/text.h"
#include "reports/output.h"

namespace kelpo {
namespace {

const QString warning =
    "ATENCIÓ: Les dades d'aquest llistat han estat obtingudes estadísticament. Cal que analitzeu "
    "els resultats amb deteniment per tal d'interpretar-los de forma correcta.";

const QString legend[] = {"La demanda és superior a l'oferta.",
                          "La demanda és inferior a l'oferta, però s'hi aproxima molt.",
                          "La demanda és inferior a l'oferta.", "La demanda és molt inferior a l'oferta."};

QString share(const db::Value& value) {
    return numberText(value.number(), 2);
}

}  // namespace

std::array<bool, 4> acquisitionVerdicts(int documents, int loans, double pe, double pc) {
    return {(loans >= documents && loans > 0) || (pe <= pc && pe > 0), pe > pc && pe - pe * 0.3 < pc,
            pe - pe * 0.3 > pc && pe - pe * 0.7 < pc, pe > pc && pe - pe * 0.7 > pc};
}

void Tform_llistat_adquisicions::print() const {
    Report report{"Estadística d'adquisicions", rows};
    report.subtitles = {warning};
    std::vector<ReportColumn> columns{
        {"Descriptors:",
         {},
         Stretch,
         0,
         [](const At& at) {
             const QString detail = at["detall"].text();
             return at["principal"].text() + (detail.isEmpty() ? QString() : " / " + detail);
         }},
        {"Oferta:", "n_existencies", 16, RightAligned},
        {"Demanda:", "n_consultes", 18, RightAligned},
        {"% Oferta:", {}, 18, RightAligned, [](const At& at) { return share(at["proporcioexistencies"]); }},
        {"% Demanda:", {}, 23, RightAligned, [](const At& at) { return share(at["proporcioconsultes"]); }},
    };
    for (int mark = 0; mark < 4; ++mark)
        columns.push_back({"(" + QString::number(mark + 1) + ")", {}, 8, Centred, [mark](const At& at) {
                               const auto verdicts = acquisitionVerdicts(
                                   at["n_existencies"].integer(), at["n_consultes"].integer(),
                                   at["proporcioexistencies"].number(), at["proporcioconsultes"].number());
                               return verdicts[mark] ? QString("*") : QString();
                           }});
    report.columns(columns);
    report.summary = {30, [](Canvas& canvas, const At&) {
                          double y = 3;
                          for (int mark = 0; mark < 4; ++mark, y += 4.6) {
                              canvas.text({0, y, 10, 4.6}, "(" + QString::number(mark + 1) + ")", {9, Bold});
                              canvas.text({10, y, canvas.width() - 10, 4.6}, legend[mark], {9});
                          }
                          canvas.flow(0, y + 2, canvas.width(), warning, {8.5, Italic, ink::grey});
                      }};
    previewOrPrint(report, preferences::pre_adquisicions);
}

}  // namespace kelpo
