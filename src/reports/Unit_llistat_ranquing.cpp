#include "reports/Unit_llistat_ranquing.h"

#include "platform/base/text.h"
#include "reports/output.h"

namespace kelpo {
namespace {

void printRanking(const QString& heading, const QString& line, const QString& entry, const db::Records& places) {
    Report report{"Ranquing", places};
    report.subtitles = {heading, line};
    report.columns({{"Posició:",
                     {},
                     30,
                     Bold,
                     [](const At& at) { return QString::number(at.number()) + "   " + at["pos_anterior"].text(); }},
                    {entry, "titol"},
                    {"Nº de lectures", "nombre", 30, RightAligned}});
    previewOrPrint(report, preferences::pre_ranquing);
}

QString period(QDate first, QDate last) {
    return dateText(first) + " al " + dateText(last);
}

}  // namespace

void Tform_llistat_ranquing_llibres::print() const {
    static const std::pair<QString, QString> kinds[] = {
        {"Els documents més prestats", "Llistat dels 25 documents més prestats del dia "},
        {"Els documents més consultats", "Llistat dels 25 documents més consultats del dia "},
        {"Els documents més llegits", "Llistat dels 25 documents més llegits del dia "},
    };
    const auto& [heading, line] = kinds[std::clamp(kind, 0, 2)];
    printRanking(heading, line + period(first, last), "Títol:", places);
}

void Tform_llistat_ranquing_lectors::print() const {
    printRanking("Els millors lectors de la Biblioteca !!",
                 "Llistat dels 25/" + QString::number(n_lectors) + " millors lectors del dia " + period(first, last),
                 "Lector:", places);
}

}  // namespace kelpo
