#include "shell/configuration/category_sections.h"

#include "library/settings.h"
#include "schema/new_library.h"
#include "shell/configuration/loan_rules.h"

namespace kelpo {
namespace {

struct TemplateField {
    const char *label, *column, *button, *dialogTitle;
};

struct RuleField {
    const char *label, *column, *title;
};

// clang-format off
constexpr TemplateField templateFields[] = {
    {"Felicitació", "doc_felicitacio", "BitBtn1", "Selecció del document de felicitació"},
    {"Retorn de préstecs", "doc_retorn_de_prestecs", "BitBtn2", "Selecció del document de retorn de préstecs"},
    {"Avís de carnet caducat", "doc_avis_carnet_caducat", "BitBtn3", "Selecció del document d'avís de carnet caducat"},
    {"Canvi de categoria", "doc_canvi_de_categoria", "BitBtn4", "Selecció del document de canvi de categoria"},
    {"E-Felicitació", "e_doc_felicitacio", "BitBtn5", "Selecció del document electrònic de felicitació"},
    {"E-Retorn de préstecs", "e_doc_retorn_de_prestecs", "BitBtn6", "Selecció del document electrònic de retorn de préstecs"},
    {"E-Avís de carnet caducat", "e_doc_avis_carnet_caducat", "BitBtn7", "Selecció del document electrònic d'avís de carnet caducat"},
    {"E-Canvi de categoria", "e_doc_canvi_de_categoria", "BitBtn8", "Selecció del document electrònic de canvi de categoria"},
    {"E-Avís de reserva", "e_doc_avis_de_reserva", "BitBtn9", "Selecció del document electrònic d'avís de reserva"},
};

constexpr RuleField ruleFields[] = {
    {"Nº de prèstecs:", "n_prestecs", "Préstecs"},
    {"Dies de préstec:", "n_dies", "Dies"},
    {"Dies préstec reduït:", "n_dies_reduit", "Dies red."},
    {"Nº de pròrrogues:", "n_prorrogues", "Pròrr."},
    {"Dies de pròrroga:", "n_dies_prorroga", "Dies pròrr."},
    {"Nº pròrrogues reduït:", "n_prorrogues_reduit", "Pròrr. red."},
    {"Dies pòrrogues reduït:", "n_dies_prorroga_reduit", "Dies pròrr. red."},
};
// clang-format on

Edit* count(Form& form, const QString& name, db::DataSet& data, const QString& column) {
    return &form.make<Edit>(name)->bind(data, column).digitsOnly().maxLength(6).characters(5);
}

}  // namespace

void CategorySections::Categories::aroundWrite(const std::function<void()>& write) {
    const QString name = current()["categoria"].text();
    if (isInserting()) {
        beforeAddingCategory(name);
    } else if (!isEditing()) {
        beforeRemovingCategory(name);
    } else if (isChanged("categoria")) {
        beforeRenamingCategory(original()["categoria"].text(), name);
    }
    write();
}

CategorySections::CategorySections(Form& form) : form_(form) {
    Query2.open();
    Query3.open();
    Query2.rowsChanged.connect(&form_, [this] { refreshLoanRules(); });
    Query2.editStarted.connect(&form_, [this] {
        if (!Query2.isInserting()) return;
        // A new category writes to its readers like the others, from the start.
        Query2.set("per_edad", false);
        Query2.set("enviar_felicitacio", false);
        for (const auto& [column, path] : starterTemplates()) Query2.set(column, path);
    });
}

Item CategorySections::categories() {
    Edit* name = &form_.make<Edit>("DBEdit12")->bind(Query2, "categoria");
    const ListButtons buttons(form_, Query2, {},
                              {{{"BtnMes2", "Afegir categoria"},
                                {"BtnMenys2", "Eliminar categoria"},
                                {"BtnVist2", "Gravar"},
                                {"BtnCancellar2", "Cancel·lar"}}});
    buttons.BtnMes->onClick([this, name] {
        Query2.append();
        form_.focus(name);
    });
    buttons.BtnMenys->onClick([this] { removeCategory(); });

    return Column{
        buttons,
        Card(Fields{
            {"Nom categoria:", name},
            {"Nº max. Docs.:", count(form_, "DBEdit22", Query2, "maximvolums")},
            {"Per edad:", Row{&form_.make<CheckBox>("DBCheckBox1")->bind(Query2, "per_edad"),
                              "De:", count(form_, "DBEdit13", Query2, "edad_inferior"),
                              "a:", count(form_, "DBEdit14", Query2, "edad_superior"), "anys."}},
            {"Enviar felicitació", &form_.make<CheckBox>("DBCheckBox29")->bind(Query2, "enviar_felicitacio")},
        }),
        &form_.make<Grid>("DBGrid2")->show(Query2, {{"Categoria", "categoria", Stretch},
                                                    {"Nº Max.docs.", "maximvolums"},
                                                    {"Per edad", "per_edad", Auto, {}, Centred},
                                                    {"Edat inferior", "edad_inferior"},
                                                    {"Edat superior", "edad_superior"},
                                                    {"Felicitar", "enviar_felicitacio", Auto, {}, Centred}}),
    };
}

void CategorySections::removeCategory() {
    checkCategoryUnused(Query2["categoria"].text());
    if (confirm("Segur que voleu eliminar aquesta categoria?", No)) Query2.remove();
}

Item CategorySections::templates() {
    std::vector<Field> fields;
    for (const TemplateField& field : templateFields) {
        const Handler choose = [this, &field] {
            storeChosenFile(Query2, field.column,
                            chooseFile({field.dialogTitle, inApplicationFolder(Query2[field.column].text()),
                                        "Arxius de text enriquit (*.rtf)"}));
            Query2.post();
        };
        fields.push_back({field.label, Row{&form_.make<Edit>(field.column)->bind(Query2, field.column),
                                           chooserButton(form_, field.button, "Cercar el document", choose)}});
    }
    const QString copyHint = "Omplir totes les categories com aquesta";
    Button* BtnIgualar = &form_.make<Button>("BtnIgualar", copyHint)->icon("edit-copy").hint(copyHint);
    BtnIgualar->onClick([this] { copyTemplatesToAll(); });

    return Column{
        &form_.make<Grid>("DBGrid7")->show(Query2, {{"Categories:", "categoria", Stretch}}),
        &form_.make<Section>("PanelDocuments")
             ->content(Card(Column{Fields(1, fields), Row{Spacer, BtnIgualar}}))
             .enabledWhen([this] { return bool(Query2.current()); }),
    };
}

void CategorySections::copyTemplatesToAll() {
    if (!confirm("Segur que voleu que totes les categories tinguin els mateixos documents?", No)) return;
    Query2.post();
    db::transaction([this] {
        for (const TemplateField& field : templateFields)
            db::execute(QString("UPDATE 'Categories.db' SET %1=:path").arg(field.column),
                        {{"path", Query2[field.column]}});
    });
    Query2.refresh();
}

void CategorySections::saveTypedTemplates() {
    const auto isTyped = [this](const TemplateField& field) { return Query2.isChanged(field.column); };
    if (!Query2.isInserting() && std::ranges::any_of(templateFields, isTyped)) Query2.post();
}

Item CategorySections::loanRules() {
    const auto shown = [this](const char* column) {
        return &form_.make<Label>(column)->bind(Query3, column).look(Look::Strong).elide();
    };
    std::vector<Field> fields{{"Categoria:", shown("categoria")}, {"Tipus de suport:", shown("suport")}};
    std::vector<GridColumn> columns{{"Categoria", "categoria", Stretch}, {"Suport", "suport", 11}};
    for (const RuleField& field : ruleFields) {
        // The first takes a line of its own, so that each of the others has its counterpart beside it.
        const int span = &field == ruleFields ? Wide : 1;
        fields.push_back({field.label, count(form_, field.column, Query3, field.column), span});
        columns.push_back({field.title, field.column});
    }

    const Condition editing = [this] { return Query3.isEditing(); };
    ToolButton* BtnVist3 = &form_.make<ToolButton>("BtnVist3")->icon("dialog-ok-apply").hint("Grabvar modificacions");
    ToolButton* BtnCancellar3 = &form_.make<ToolButton>("BtnCancellar3")->icon("dialog-cancel").hint("Cancel·lar");
    BtnVist3->enabledWhen(editing).onClick([this] { Query3.post(); });
    BtnCancellar3->enabledWhen(editing).onClick([this] { Query3.refresh(); });

    return Column{
        Row{BtnVist3, BtnCancellar3},
        &form_.make<Section>("PanelPrestabilitat")->content(Card(Fields(2, fields))).enabledWhen([this] {
            return !Query3.isEmpty();
        }),
        &form_.make<DiscardingGrid>("DBGrid3")->show(Query3, columns),
    };
}

void CategorySections::refreshLoanRules() {
    if (!Query3.isEditing()) Query3.refresh();
}

}  // namespace kelpo
