#pragma once

#include "platform/printing/report.h"

namespace kelpo {

struct ConsultedDocument {
    db::Record row;
    bool isLent;
    QString rankingText;
};

/// The prints of the catalogue query. They follow the user's preferences, or the library's in the reader mode.
class Tform_llistat {
public:
    Tform_llistat();

    /// Refuses a list of more than a page while the limit is on.
    void ImprimirLlistaConsulta(const ReportRows& rows, const QString& criteria) const;
    void ImprimirFitxaBiblioteca(const ConsultedDocument& document) const { ImprimirFitxaImatge(document, {}); }
    void ImprimirFitxaImatge(const ConsultedDocument& document, const QImage& picture) const;

private:
    bool limitedToOnePage_, previewsList_, previewsCard_;
};

}  // namespace kelpo
