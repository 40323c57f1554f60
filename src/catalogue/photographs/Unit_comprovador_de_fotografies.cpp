#include "catalogue/photographs/Unit_comprovador_de_fotografies.h"

#include <QScopeGuard>

#include "catalogue/photographs/capture.h"

namespace kelpo {

Tform_comprovador_de_fotografies::Tform_comprovador_de_fotografies()
    : Form("form_comprovador_de_fotografies", "Comprobador de fotografies") {
    BtnVist->caption("Comprovar").hint("Comprovar").enabledWhen(notWorking()).onClick([this] { check(); });
    BtnSortir->enabledWhen(notWorking());
    Label1->setText("Nregistre");
    Memo1->readOnly();

    setLeastSize(560, 420);
    setContent(Column{
        Toolbar{BtnVist, Spacer, BtnSortir},
        styled("Comprovador de fotografies", Look::Heading),
        Row{Label1, grow(CGauge1)},
        styled("Els següents enllaços estan perduts", Look::Caption),
        Memo1,
    });
}

void Tform_comprovador_de_fotografies::check() {
    const auto finished = qScopeGuard([this] { CGauge1->start(1); });
    std::vector<LostPhotograph> lost;
    work([&] {
        lost = findLostPhotographs([this](const QString& number, int done, int count) {
            if (done == 0) CGauge1->start(count);
            Label1->setText(number);
            CGauge1->advance();
        });
    });
    QStringList lines;
    for (const LostPhotograph& photograph : lost) lines << photograph.number + "   ->   " + photograph.path;
    if (!lines.isEmpty()) Memo1->appendPlainText(lines.join('\n'));
}

}  // namespace kelpo
