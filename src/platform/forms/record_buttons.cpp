#include "platform/forms/record_buttons.h"

#include "platform/forms/dialogs.h"

namespace kelpo {
namespace {

Item tightRow(const Items& buttons) {
    Row row(buttons);
    row.layout->setSpacing(2);
    QWidget* widget = row.toWidget();
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

}  // namespace

NavigationButtons::NavigationButtons(Form& form, db::DataSet& data)
    : BtnPrimer(form.make<ToolButton>("BtnPrimer")),
      BtnAnterior(form.make<ToolButton>("BtnAnterior")),
      BtnSeguent(form.make<ToolButton>("BtnSeguent")),
      BtnUltim(form.make<ToolButton>("BtnUltim")) {
    const Condition backwards = [&data] { return data.isBrowsing() && data.hasPrior(); };
    const Condition forwards = [&data] { return data.isBrowsing() && data.hasNext(); };
    BtnPrimer->enabledWhen(backwards).onClick([&data] { data.first(); });
    BtnAnterior->enabledWhen(backwards).onClick([&data] { data.prior(); });
    BtnSeguent->enabledWhen(forwards).onClick([&data] { data.next(); });
    BtnUltim->enabledWhen(forwards).onClick([&data] { data.last(); });
}

NavigationButtons::operator Item() const {
    return tightRow({BtnPrimer, BtnAnterior, BtnSeguent, BtnUltim});
}

EditingButtons::EditingButtons(Form& form, db::DataSet& data, const QString& deleteQuestion)
    : BtnMes(form.make<ToolButton>("BtnMes")),
      BtnMenys(form.make<ToolButton>("BtnMenys")),
      BtnVist(form.make<ToolButton>("BtnVist")),
      BtnCancellar(form.make<ToolButton>("BtnCancellar")) {
    const Condition editing = [&data] { return data.isEditing(); };
    BtnMes->enabledWhen([&data] { return data.isOpen() && !data.isEditing(); }).onClick([&data] { data.append(); });
    BtnMenys->enabledWhen([&data] { return data.isBrowsing(); }).onClick([&data, deleteQuestion] {
        if (confirm(deleteQuestion, No)) data.remove();
    });
    BtnVist->enabledWhen(editing).onClick([&data] { data.post(); });
    BtnCancellar->enabledWhen(editing).onClick([&data] { data.cancel(); });
}

EditingButtons::operator Item() const {
    return tightRow({BtnMes, BtnMenys, BtnVist, BtnCancellar});
}

}  // namespace kelpo
