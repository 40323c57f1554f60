#include "reports/Unit_llistat_resum_inventaris.h"

#include "platform/base/text.h"
#include "reports/inventory_reports.h"
#include "reports/output.h"

namespace kelpo {
namespace {

struct Line {
    QString caption, column;
    enum Kind { Figure, Heading, Note } kind = Figure;
};

const std::vector<Line> summaryLines{
    {"Dades inventariades:", {}, Line::Heading},
    {"Nº de documents inventariats:", "documents_inventariats"},
    {"Nº de documents recuperats:", "documents_procedents_pres"},
    {"(procedents de préstecs, devolucions, consultes de sala i registres de documents nous", {}, Line::Note},
    {"Documents inventariats no registrats:", "documents_no_registrats"},
    {"Documents inventariats en 'Baixa':", "documents_baixa"},
    {"Nº de documents inventariats repetits:", "documents_repetits"},
    {"Total de documents inventariats:", "total_documents_inventari"},
    {"Nº de documents que es troben a faltar:", "documents_faltes"},
    {"Dades del registre de documents:", {}, Line::Heading},
    {"Disponibilitat desconeguda:", "registres_desconeguda"},
    {"Baixa:", "registres_baixa"},
    {"Consulta:", "registres_consulta"},
    {"Préstec:", "registres_prestec"},
    {"Préstec reduït:", "registres_reduit"},
    {"Préstec de cap de setmana:", "registres_cap_setmana"},
    {"Registres en revisió:", "registres_revisio"},
};

constexpr double lineHeight = 6.5, captionWidth = 95, figureWidth = 25, indent = 6;

}  // namespace

void Tform_llistat_resum_inventaris::print() const {
    Report report{"Resum de l'inventari", db::Records{results}};
    report.subtitles = {"Data de l'inventari:  " + dateText(results["data"].date()),
                        "Tipus d'inventari:  " + inventoryKind(results)};
    report.detail = {6 + lineHeight * double(summaryLines.size()), [](Canvas& canvas, const At& at) {
                         double y = 4;
                         for (const Line& line : summaryLines) {
                             if (line.kind == Line::Heading) {
                                 canvas.text({0, y + 1, canvas.width(), lineHeight}, line.caption, {10.5, Bold});
                                 canvas.rule(y + lineHeight + 0.6, ink::accent, 0.3);
                             } else if (line.kind == Line::Note) {
                                 canvas.text({indent + 4, y - 1.5, canvas.width(), lineHeight}, line.caption,
                                             {8, Italic, ink::grey});
                             } else {
                                 canvas.text({indent, y, captionWidth, lineHeight}, line.caption, {10});
                                 canvas.text({indent + captionWidth, y, figureWidth, lineHeight},
                                             at[line.column].text(), {10, Bold | RightAligned});
                             }
                             y += lineHeight;
                         }
                     }};
    previewOrPrint(report, preferences::pre_inventaris);
}

}  // namespace kelpo
