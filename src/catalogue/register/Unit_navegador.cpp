#include "catalogue/register/Unit_navegador.h"

#include "library/availability.h"
#include "library/supports.h"

namespace kelpo {
namespace {

const QString anySupport = "Tots els suports", anyAvailability = "Totes les disponibilitats";

}  // namespace

Tform_navegador::Tform_navegador(std::function<void(const DocumentFilter&)> apply)
    : Form("form_navegador", "Navegador"), apply_(std::move(apply)) {
    ComboBox1->editable().items(QStringList{anySupport} + definedSupports()).setText(anySupport);
    ComboBox2->items(QStringList{anyAvailability} + availabilityNames({Availability::Weekend}))
        .setText(anyAvailability);
    BtnSortir->hint("Sortir");

    setLeastSize(400, 0);
    setContent(Column{
        Toolbar{styled("Documents que voleu recórrer", Look::Caption), Spacer, BtnSortir},
        Fields{{"Suport:", ComboBox1}, {"Disponibilitat:", ComboBox2}, {"En revisió:", CheckBox1}},
    });
}

DocumentFilter Tform_navegador::chosen() const {
    QStringList conditions, texts;
    db::Params params;
    const auto require = [&](const QString& column, const db::Value& value) {
        conditions << column + "=:" + column;
        params.emplace_back(column, value);
        texts << column + "='" + value.text() + '\'';
    };
    if (ComboBox1->text() != anySupport) require("suport", ComboBox1->text());
    if (ComboBox2->text() != anyAvailability) require("disponibilitat", ComboBox2->text());
    if (CheckBox1->isChecked()) require("revisio", true);
    return {conditions.join(" AND "), params, texts.join(" and ")};
}

void Tform_navegador::closing() {
    if (!wasForced()) apply_(chosen());
}

}  // namespace kelpo
