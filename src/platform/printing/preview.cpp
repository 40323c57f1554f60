#include <QAbstractScrollArea>
#include <QScrollBar>

#include "platform/forms/desktop.h"
#include "platform/forms/kit.h"
#include "platform/printing/printer.h"

namespace kelpo {
namespace {

/// The pages one under another. It draws only those in view.
class PageView : public Control<PageView, QAbstractScrollArea> {
public:
    explicit PageView(const Pages& pages) : pages_(pages) {
        setFrameShape(NoFrame);
        verticalScrollBar()->setSingleStep(60);
        horizontalScrollBar()->setSingleStep(60);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { run({}); });
    }

    int page() const {
        return std::min((verticalScrollBar()->value() + viewport()->height() / 2) / pitch(), pages_.count() - 1);
    }
    void showPage(int page) { verticalScrollBar()->setValue(page * pitch()); }
    int percent() const { return percent_; }

    void zoom(int percent) {
        const double place = double(verticalScrollBar()->value()) / pitch();
        percent_ = std::clamp(percent, 25, 400);
        resizeEvent(nullptr);
        verticalScrollBar()->setValue(qRound(place * pitch()));
        viewport()->update();
    }

    void fit(bool wholePage) {
        const QSizeF room = viewport()->size() - QSize(2 * gap, 2 * gap),
                     paper = pages_.report().pageSize() * pixelsPerMm(100);
        const double across = room.width() / paper.width();
        zoom(int(100 * (wholePage ? std::min(across, room.height() / paper.height()) : across)));
    }

private:
    static constexpr int gap = 14;
    static double pixelsPerMm(int percent) { return 96 / 25.4 * percent / 100; }
    QSize paper() const { return (pages_.report().pageSize() * pixelsPerMm(percent_)).toSize(); }
    int pitch() const { return paper().height() + gap; }

    void resizeEvent(QResizeEvent*) override {
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setRange(0, pitch() * pages_.count() + gap - viewport()->height());
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, paper().width() + 2 * gap - viewport()->width());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), theme::line);
        const int top = verticalScrollBar()->value();
        const int left = std::max(gap, (viewport()->width() - paper().width()) / 2) - horizontalScrollBar()->value();
        for (int page = top / pitch(); page < pages_.count() && page * pitch() < top + viewport()->height(); ++page) {
            painter.resetTransform();
            painter.translate(left, gap + page * pitch() - top);
            painter.fillRect(QRect({}, paper()), theme::paper);
            painter.setClipRect(QRect({}, paper()));
            pages_.paint(painter, page, pixelsPerMm(percent_));
            painter.setClipping(false);
        }
    }

    const Pages& pages_;
    int percent_ = 100;
};

class Tform_vista_previa : public Form {
public:
    explicit Tform_vista_previa(const Pages& pages)
        : Form("form_vista_previa", "Vista prèvia: " + pages.report().title.simplified()),
          view(make<PageView>("Pagines", pages)) {
        const int last = pages.count() - 1;
        const Condition backwards = [this] { return view->page() > 0; },
                        forwards = [this, last] { return view->page() < last; };
        BtnPrimer->enabledWhen(backwards).onClick([this] { view->showPage(0); });
        BtnAnterior->enabledWhen(backwards).onClick([this] { view->showPage(view->page() - 1); });
        BtnSeguent->enabledWhen(forwards).onClick([this] { view->showPage(view->page() + 1); });
        BtnUltim->enabledWhen(forwards).onClick([this, last] { view->showPage(last); });
        Label1->shows([this, last] { return QString("Pàgina %1 de %2").arg(view->page() + 1).arg(last + 1); });
        Label2->shows([this] { return QString("%1 %").arg(view->percent()); });
        BtnAllunyar->icon("zoom-out").hint("Allunyar [Ctrl+-]").onClick([this] {
            view->zoom(view->percent() * 4 / 5);
        });
        BtnApropar->icon("zoom-in").hint("Apropar [Ctrl++]").onClick([this] { view->zoom(view->percent() * 5 / 4); });
        BtnAmplada->caption("Amplada").icon("zoom-fit-width").hint("Ajustar a l'amplada").onClick([this] {
            view->fit(false);
        });
        BtnSencera->caption("Pàgina").icon("zoom-fit-best").hint("Pàgina sencera").onClick([this] { view->fit(true); });
        BtnImprimir->onClick([this, &pages] {
            Printer::instance().print(pages);
            printed = true;
        });
        addShortcut("Esc", [this] { requestClose(); });

        // As tall as the desktop allows, less room for the title and for edges that stay in view, also once the
        // status line shows.
        setLeastSize(pages.report().orientation == QPageLayout::Portrait ? 900 : 1200,
                     std::min(900, Desktop::instance()->height() - 100));
        setContent(Column{
            Toolbar{BtnImprimir, Separator, BtnPrimer, BtnAnterior, Label1, BtnSeguent, BtnUltim, Separator,
                    BtnAllunyar, Label2, BtnApropar, BtnAmplada, BtnSencera, Spacer, BtnSortir},
            view,
        });
    }

    bool printed = false;

private:
    PageView* view;
    ToolButton* BtnPrimer = make<ToolButton>("BtnPrimer");
    ToolButton* BtnAnterior = make<ToolButton>("BtnAnterior");
    ToolButton* BtnSeguent = make<ToolButton>("BtnSeguent");
    ToolButton* BtnUltim = make<ToolButton>("BtnUltim");
    ToolButton* BtnAllunyar = make<ToolButton>("BtnAllunyar");
    ToolButton* BtnApropar = make<ToolButton>("BtnApropar");
    ToolButton* BtnAmplada = make<ToolButton>("BtnAmplada");
    ToolButton* BtnSencera = make<ToolButton>("BtnSencera");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label1 = make<Label>("Label1");
    Label* Label2 = make<Label>("Label2");
};

QPointer<Tform_vista_previa> form_vista_previa;

}  // namespace

bool preview(const Pages& pages) {
    Form* printing = Desktop::instance()->active();
    auto* window = printing ? printing->openSubordinate(form_vista_previa, pages) : open(form_vista_previa, pages);
    window->waitUntilClosed();
    return window->printed;
}

}  // namespace kelpo
