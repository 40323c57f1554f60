#include "catalogue_search/record_page.h"

#include "catalogue/documents.h"
#include "library/ranking.h"
#include "library/settings.h"

namespace kelpo {
namespace {

const QString subtitlesCaption = "Sub-títols:";

}  // namespace

RecordPage::RecordPage(Form& form, db::DataSet& result)
    : CheckBox2(form.make<CheckBox>("CheckBox2")),
      Label31(form.make<Label>("Label31")),
      Image1(form.make<Picture>("Image1")),
      Notebook1(form.make<Notebook>("Notebook1")),
      form_(form),
      result_(result) {
    Notebook1->page("Blanca", Spacer);
    for (const char* module : {"Discoteca", "Cartoteca", "Emeroteca"})
        Notebook1->page(module, styled(module, Look::Heading));
    content_ = Column{header(), Notebook1};
}

/// The full layouts are made when they are first needed, since they would double the time that the window takes to
/// open.
void RecordPage::showModule(const QString& module) {
    static const std::pair<QString, Item (RecordPage::*)()> layouts[] = {
        {"Biblioteca", &RecordPage::book}, {"Filmoteca", &RecordPage::film}, {"Fototeca", &RecordPage::photograph}};
    if (Notebook1->showPage(module)) return;
    for (const auto& [name, layout] : layouts)
        if (name.compare(module, Qt::CaseInsensitive) == 0) Notebook1->page(name, (this->*layout)()).showPage(name);

    for (QLabel* label : Notebook1->currentWidget()->findChildren<QLabel*>())
        if (label->text() == subtitlesCaption)
            static_cast<Label*>(label)->look(Look::Link).hint("Mostrar o amagar el segon sub-títol").onClick([this] {
                showsSecondSubtitle_ = !showsSecondSubtitle_;
            });
}

void RecordPage::follow() {
    Label31->setText(result_.isEmpty() ? QString() : PosicioRanquingDocument(result_["nregistre"].text()).text);
    Image1->setImage({});
    if (result_.isEmpty()) return;
    showModule(layoutOfSupport(result_["suport"].text()).module);
    if (Notebook1->pageName() == "Fototeca" && !Image1->load(result_["p_foto_br"].text()))
        Image1->load(inApplicationFolder("\\Auxiliar\\no_imatge.bmp"));
}

Item RecordPage::header() {
    const auto strong = [this](const char* column) {
        return &form_.make<Label>(column)->look(Look::Strong).elide().bind(result_, column);
    };
    CheckBox* revision = &form_.make<CheckBox>("DBCheckBox1")->readOnly().bind(result_, "revisio");
    return Card(Fields(5, {{"Nº de Registre:", strong("nregistre")},
                           {"Suport:", strong("suport")},
                           {"Disponibilitat:", strong("disponibilitat")},
                           {"En préstec:", &CheckBox2->readOnly()},
                           {"En revisió:", revision}}));
}

Item RecordPage::book() {
    const Item left = description({{"Autor/s:", value("autor"), Wide},
                                   {"Editorial:", value("editorial"), 2},
                                   {"Any:", value("anys")},
                                   {"Col·lecció:", value("colleccio"), 2},
                                   {"Nº:", value("ncolleccio")}});
    return Column{
        Row{grow(left, 5), grow(edition("ISBN / ISSN:", "Data d'alta:", "Data de baixa:"), 2)},
        &Label31->look(Look::Caption),
    };
}

Item RecordPage::film() {
    const Item left = description({{"Director:", value("autor"), Wide}, {"Actors:", value("personatges"), Wide}},
                                  {{"Clasificació pública:", value("clasificacio")},
                                   {"Format de pantalla:", value("format")},
                                   {"Color:", value("color")},
                                   {"Duració (en min):", value("duracio")},
                                   {"Tipus de só:", value("tipus_so")}});
    return Column{
        Row{grow(left, 5), grow(edition("ICAA:", "Data alta:", "Data baixa:"), 2)},
        Row{flag("Banda sonora", "banda_sonora"), flag("Trailer:", "trailer"), flag("Com es va fer:", "com_es_va_fer"),
            flag("Subtitolació:", "subtitolacio"), flag("Filmografies/Biografies:", "biografies"),
            flag("Comentaris de la pelicula:", "comentaris")},
    };
}

Item RecordPage::photograph() {
    const Item left = description({{"Fotògraf:", value("autor"), Wide},
                                   {"Col·lecció:", value("colleccio"), 2},
                                   {"Nº:", value("ncolleccio")},
                                   {"Personatges:", value("personatges"), Wide}},
                                  {{"Data creació:", value("anys")},
                                   {"Data alta:", value("dataalta")},
                                   {"Data baixa:", value("databaixa")},
                                   {"Color:", value("color")}});
    const auto heading = [](const char* text) { return Field{text, Heading}; };
    const Fields copies{heading("AR (CD):"),
                        {"Signatura/Topogràfic:", value("signatura3")},
                        {"Path (AR):", value("p_foto_ar")},
                        heading("Negatiu:"),
                        {"Signatura / Topogràfic:", value("signatura")},
                        {"Estat de conservació:", value("conservacio_neg")},
                        {"Numeració carret i negatiu:", value("ncolleccio")},
                        heading("Positiu:"),
                        {"Signatura / Topografic:", value("signatura2")},
                        {"Estat de conservació:", value("conservacio_pos")},
                        {"Mides reals (cm x cm):", value("format")}};
    Image1->setFixedSize(161, 161);
    return Row{grow(left, 2), grow(copies), Column{Image1, Spacer}};
}

Item RecordPage::description(const std::vector<Field>& people, const std::vector<Field>& closing) {
    Memo* secondSubtitle = &memo("DBMemo2", "sub_titol2")->visibleWhen([this] { return showsSecondSubtitle_; });
    std::vector<Field> fields{{"Títol de l'obra:", value("titol"), Wide},
                              {subtitlesCaption, Column{value("sub_titol"), secondSubtitle}, Wide}};
    fields.insert(fields.end(), people.begin(), people.end());
    fields.insert(fields.end(), {{"Descriptors:", value("descriptors"), Wide},
                                 {"Notes:", memo("notes", "notes"), Wide},
                                 {"Donació:", value("donacio"), Wide}});
    fields.insert(fields.end(), closing.begin(), closing.end());
    return Fields(3, fields);
}

Item RecordPage::edition(const QString& code, const QString& registered, const QString& withdrawn) {
    return Fields{{"Signatura:", value("signatura")}, {"CDU:", value("cdu")},         {"Idioma:", value("idioma")},
                  {"Ciutat:", value("ciutat")},       {"Païs:", value("pais")},       {code, value("isbn")},
                  {registered, value("dataalta")},    {withdrawn, value("databaixa")}};
}

Edit* RecordPage::value(const QString& column) {
    return &form_.make<Edit>(column)->readOnly().noTabStop().bind(result_, column);
}

Memo* RecordPage::memo(const QString& name, const QString& column) {
    return &form_.make<Memo>(name)->readOnly().lines(1).noTabStop().bind(result_, column);
}

CheckBox* RecordPage::flag(const QString& caption, const QString& column) {
    return &form_.make<CheckBox>(column, caption)->readOnly().bind(result_, column);
}

}  // namespace kelpo
