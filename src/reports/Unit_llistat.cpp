#include "reports/Unit_llistat.h"

#include "library/session.h"
#include "platform/forms/dialogs.h"
#include "reports/output.h"

namespace kelpo {
namespace {

constexpr int rowsOnFirstPage = 26;
/// Longer criteria would push rows off the first page.
constexpr int mostCriteriaCharacters = 160;

bool choice(Preference<bool> ofUser, Setting<bool> ofLibrary) {
    return session.isReaderMode() ? ofLibrary() : ofUser();
}

QString yesOrNo(bool flag) {
    return flag ? "Si" : "No";
}

struct CardLine {
    QString caption, value;
    int mostLines = 1;
};

/// Gives the y under the last line.
double drawLines(Canvas& canvas, QPointF at, double width, const std::vector<CardLine>& lines) {
    constexpr double captionWidth = 25_mm, lineHeight = 3.8_mm, gap = 3_mm;
    const double valueWidth = width - captionWidth;
    for (const auto& [caption, value, mostLines] : lines) {
        const double needed = Canvas(nullptr, valueWidth).flow(0, 0, valueWidth, value);
        const double height = std::clamp(needed + 0.1, lineHeight, mostLines * lineHeight);
        canvas.text({at, QSizeF(captionWidth, lineHeight)}, caption, {9, Bold | Wraps});
        canvas.text({at.x() + captionWidth, at.y(), valueWidth, height}, value, {9, Wraps});
        at.ry() += height + gap;
        canvas.line(at - QPointF(0, gap / 2), at + QPointF(width, -gap / 2), ink::rule, 0.1);
    }
    return at.y();
}

void drawCard(Canvas& canvas, const ConsultedDocument& document, const QImage& picture) {
    const auto text = [&](const char* column) { return document.row[column].text(); };
    constexpr double rightWidth = 64_mm;
    const double right = canvas.width() - rightWidth;
    const double leftEnd = drawLines(canvas, {0, 4}, right - 8_mm,
                                     {{"Nº Registre:", text("nregistre")},
                                      {"Títol:", text("titol"), 5},
                                      {"Sub títol:", text("sub_titol"), 5},
                                      {"Autors:", text("autor"), 3},
                                      {"Editorial:", text("editorial"), 2},
                                      {"Any:", text("anys")},
                                      {"Col·lecció:", text("colleccio"), 2},
                                      {"Nº col·lecció:", text("ncolleccio")},
                                      {"Descriptors:", text("descriptors"), 2},
                                      {"Notes:", text("notes"), 2},
                                      {"Donació:", text("donacio")}});
    canvas.barcode({right, 3, rightWidth, 11}, text("nregistre"), Centred);
    const QString state =
        "Prestat: " + yesOrNo(document.isLent) + "\nEn revisió: " + yesOrNo(document.row["revisio"].flag());
    const double rightEnd = drawLines(canvas, {right, 17.6}, rightWidth,
                                      {{"Suport:", text("suport")},
                                       {"Idioma:", text("idioma"), 2},
                                       {"Tipus volum:", text("disponibilitat")},
                                       {"Ciutat:", text("ciutat"), 2},
                                       {"País:", text("pais"), 2},
                                       {"Data d'alta:", text("dataalta")},
                                       {"Data baixa:", text("databaixa")},
                                       {"Estat:", state, 2},
                                       {"Signatura:", text("signatura"), 2}});
    const double bottom = std::max(leftEnd, rightEnd);
    canvas.text({0, bottom, canvas.width(), 5}, document.rankingText, {9, Italic, ink::grey});
    canvas.picture({0, bottom + 7, 30, 28}, picture);
}

}  // namespace

Tform_llistat::Tform_llistat()
    : limitedToOnePage_(choice(preferences::limit_impresio_consultes, settings::limit_impresio_consultes)),
      previewsList_(choice(preferences::pre_consultes, settings::pre_consultes)),
      previewsCard_(choice(preferences::pre_fitxa_volum, settings::pre_fitxa_volum)) {}

void Tform_llistat::ImprimirLlistaConsulta(const ReportRows& rows, const QString& criteria) const {
    if (limitedToOnePage_ && rows.count > rowsOnFirstPage) {
        ask({"Per imprimir cal que el llistat sigui inferior a 27 volums", QMessageBox::Warning, Ok, Ok, "Kèlpo"});
        return;
    }
    Report report{"Llistat  de documents consultats ", rows};
    report.subtitles << "Condicions de la cerca: " + (criteria.size() > mostCriteriaCharacters
                                                          ? criteria.left(mostCriteriaCharacters) + "…"
                                                          : criteria);
    report.columns({{"Nº registre", "nregistre", 23_mm},
                    {"Títol", "titol"},
                    {"Signatura:", "signatura", 32_mm},
                    {"", "nregistre", 48_mm, Barcode | RightAligned}},
                   7.8_mm);
    previewOrPrint(report, previewsList_);
}

void Tform_llistat::ImprimirFitxaImatge(const ConsultedDocument& document, const QImage& picture) const {
    Report report{"Fitxa del document consultat", db::Records{document.row}};
    report.detail = {190_mm, [document, picture](Canvas& canvas, const At&) { drawCard(canvas, document, picture); }};
    previewOrPrint(report, previewsCard_);
}

}  // namespace kelpo
