// The pages of the catalogue card, a line for each field.

#include "catalogue/photographs/Unit_escanejat_imatges.h"
#include "catalogue/pickers/Unit_seleccio_cdu.h"
#include "catalogue/pictograms.h"
#include "catalogue/register/Unit_registre_de_documents.h"
#include "catalogue/register/Unit_registre_de_documents_subtitols.h"

namespace kelpo {

using namespace authorities;

/// Makes the contents of one page. A control is named after its page and its column: "Biblioteca_titol".
class Tform_registre_de_documents::Page {
public:
    Page(Tform_registre_de_documents& window, QString name) : window_(window), name_(std::move(name)) {}

    using Layout = Item (Page::*)();
    static const std::vector<std::pair<QString, Layout>> all;

    // clang-format off
    Item book() {
        const Fields edition{
            {"Idioma:",     name("DBComboBox6", languages)},
            {"Ciutat:",     name("DBComboBox8", cities)},
            {"País:",       name("DBComboBox7", countries)},
            {"ISBN/ISSN:",  text("isbn")},
        };
        return beside(Group("Obra", Fields{
            {"Títol:",         text("titol")},
            {"Sub-títol:",     Row{text("sub_titol"), moreSubtitles()}},
            {"Escriptor/s:",   names("ComboBox1", writers, {"ComboBox6", true})},
            {"Editorial:",     names("ComboBox6", publishers, {"Biblioteca_anys", true})},
            {"Any:",           Row{text("anys", 8), caption("Col·lecció:"), collection("DBComboBox5", bookSets)}},
            {"Descriptors:",   descriptors("BtnDescriptors")},
            {"Donació:",       text("donacio")},
            {"Notes:",         notes()},
            {"No esporgable:", flag("no_esporga")},
        }), Column{
            Group("Edició", edition),
            shelf("BtnCdu", "BtnPictograma", edition),
        });
    }

    Item photograph() {
        return beside(Group("Obra", Fields{
            {"Títol:",         text("titol")},
            {"Sub-títol:",     text("sub_titol")},
            {"Fotògraf:",      names("ComboBox2", photographers, {"DBComboBox4", true})},
            {"Col·lecció:",    collection("DBComboBox4", photoSets)},
            {"Personatges:",   text("personatges")},
            {"Descriptors:",   descriptors("BitBtn1")},
            {"Donació:",       text("donacio")},
            {"Notes:",         notes()},
            {"Data creació:",  text("anys", 10)},
            {"No esporgable:", flag("no_esporga")},
        }), Column{
            Group("Imatge", window_.Image1),
            Row{capture(), Spacer, forward("Fototeca2")},
        });
    }

    Item photographDetails() {
        return Column{
            Row{back("Fototeca"), title()},
            Group("Arxius", Fields{
                {"Path (BR):", file("p_foto_br", "Selecció de la fotografia de Baixa Resolució (BR)",
                                    "No s'ha pogut trovar la imatge associada. Probablement s'ha perdut l'enllaç BR")},
                {"Path (AR):", file("p_foto_ar", "Selecció de la fotografia d'Alta Resolució (AR)",
                                    "No s'ha pogut llegir la imatge d'alta resolució.")},
                {"Signatura/Topogràfic del CD:", text("signatura3", 20)},
            }),
            Row{grow(Group("Negatiu", Fields{
                {"Signatura / Topogràfic:",     text("signatura")},
                {"Estat de conservació:",       text("conservacio_neg")},
                {"Numeració carret i negatiu:", text("ncolleccio")},
            })), grow(Group("Positiu", Fields{
                {"Signatura / Topografic:", text("signatura2")},
                {"Estat de conservació:",   text("conservacio_pos")},
                {"Mides reals (cm x cm):",  text("format")},
                {"Color:",                  choice("color", {"Blanc i Negre", "Sepia", "Color", "Colorejada"})},
            }))},
        };
    }

    Item film() {
        const Fields edition{
            {"Idioma:", name("DBComboBox9", languages)},
            {"Ciutat:", name("DBComboBox10", cities)},
            {"País:",   name("DBComboBox11", countries)},
            {"ICAA:",   text("isbn")},
        };
        return beside(Group("Obra", Fields{
            {"Títol:",       text("titol")},
            {"Sub-títol:",   text("sub_titol")},
            {"Director:",    names("ComboBox3", directors, {"Filmoteca_autor"})},
            {"Actors:",      names("ComboBox4", actors, {"ComboBox5"})},
            {"Productors:",  names("ComboBox5", producers, {"BitBtn3"})},
            {"Col·lecció:",  Row{collection("DBComboBox3", filmSets), caption("Any:"), text("anys", 8)}},
            {"Descriptors:", descriptors("BitBtn3")},
            {"Donació:",     text("donacio")},
            {"Notes:",       notes()},
        }), Column{
            Group("Edició", edition),
            shelf("BitBtn4", "BitBtn5", edition),
            Row{Spacer, forward("Filmoteca2", "Filmoteca2_duracio")},
        });
    }

    Item filmDetails() {
        return Column{
            Row{back("Filmoteca"), title()},
            Row{grow(Group("Dades tècniques", Fields{
                {"Duració (en min):",     text("duracio", 5)},
                {"Tipus de só:",          choice("tipus_so", {"Muda", "Normal", "Stereo", "Dolby"})},
                {"Color:",                choice("color", {"Blanc i negre", "Color", "Colorejada"})},
                {"Format de pantalla:",   choice("format", {"16:9", "Panoramic", "3D"})},
                {"Clasificació pública:", choice("clasificacio", {"Tots el publics", "< 13 anys", "< 16 anys", "< 18 anys"})},
            })), grow(Group("Continguts", Fields{
                {"Banda sonora",               flag("banda_sonora")},
                {"Com es va fer:",             flag("com_es_va_fer")},
                {"Filmografies/Biografies:",   flag("biografies")},
                {"Trailer:",                   flag("trailer")},
                {"Comentaris de la pelicula:", flag("comentaris")},
                {"Subtitolació:",              flag("subtitolacio")},
                {"No esporgable:",             flag("no_esporga")},
            }))},
        };
    }

    /// Under the edition, with its controls lined up with those above.
    Item shelf(const QString& cduButton, const QString& pictogramButton, const Fields& edition) {
        const Fields shelving{
            {"CDU:",        Row{&text("cdu")->upperCase(), cdu(cduButton)}},
            {"Signatura:",  &text("signatura")->upperCase()},
            {"Pictograma:", pictograms(pictogramButton)},
        };
        lineUp({&edition, &shelving});
        return Group("Classificació", Column{shelving, Spacer});
    }
    // clang-format on

    Item titleAlone() { return Group("Obra", Fields{{"Títol:", text("titol")}}); }
    Item blank() { return notice("Sense dades"); }
    Item secondBook() { return notice("Biblioteca 2"); }

private:
    static Item beside(Item main, Item side) {
        QWidget* panel = side.toWidget();
        panel->setFixedWidth(310);
        return Row{grow(main), panel};
    }
    static Item notice(const QString& words) {
        return Column{Spacer, Row{Spacer, styled(words, Look::Caption), Spacer}, Spacer};
    }
    static Label* caption(const QString& words) { return styled(words, Look::Caption); }

    template <class Kind>
    Kind* bound(const QString& column) {
        return &window_.make<Kind>(name_ + '_' + column)->bind(window_.Table1, column);
    }
    Edit* text(const QString& column) { return window_.editsOnKey(bound<Edit>(column)); }
    Edit* text(const QString& column, int characters) { return &text(column)->characters(characters); }
    Memo* notes() { return &window_.editsOnKey(bound<Memo>("notes"))->lines(2); }
    CheckBox* flag(const QString& column) { return bound<CheckBox>(column); }
    Label* title() { return &bound<Label>("titol")->look(Look::Heading).elide(); }
    Combo* choice(const QString& column, const QStringList& items) {
        return &bound<Combo>(column)->editable().items(items);
    }

    Combo* name(const QString& combo, const AuthorityList& list, const AuthorityFields::Then& then = {}) {
        return window_.authorityFields.add(combo, list, then);
    }
    Item names(const QString& combo, const AuthorityList& list, const AuthorityFields::Then& then) {
        Combo* next = &name(combo, list, then)->characters(20);
        next->lineEdit()->setPlaceholderText("Afegir un nom");
        return Row{next, &text(list.column)->noTabStop()};
    }
    Item collection(const QString& combo, const AuthorityList& list) {
        return grow(Row{name(combo, list, {name_ + "_ncolleccio"}), caption("Nº:"), text("ncolleccio", 8)});
    }

    Button* small(const QString& button, const QString& letter, const QString& hint, Handler handler) {
        Button* made = &window_.make<Button>(button, letter)->small().hint(hint).onClick(std::move(handler));
        made->setFocusPolicy(Qt::TabFocus);
        return made;
    }
    Button* moreSubtitles() {
        return small("BtnSubtitols", "+", "Més subtítols", [&window = window_] {
            window.openSubordinate(form_registre_de_documents_subtitols, window.Table1);
        });
    }
    Button* cdu(const QString& button) {
        return small(button, "C", "Clasificació Decimal Universal",
                     [&window = window_] { window.openSubordinate(form_seleccio_cdu, window.Table1); });
    }
    Item descriptors(const QString& button) {
        return Row{&text("descriptors")->noTabStop(),
                   small(button, "D", "Descriptors", [&window = window_] { window.pickDescriptors(); })};
    }
    Item pictograms(const QString& button) {
        Label* chosen = &window_.make<Label>(name_ + "_pictogrames")->elide().shows([&card = window_.Table1] {
            QStringList files;
            for (const char* column : pictogramColumns)
                if (!card[column].isBlank()) files << card[column].text().section('\\', -1).section('.', 0, 0);
            return files.isEmpty() ? QString("Cap") : files.join(", ");
        });
        return Row{chosen, small(button, "P", "Pictogrames", [&window = window_] { window.pickPictograms(); })};
    }
    Item file(const QString& column, const QString& dialogTitle, const QString& failure) {
        const Handler choose = [=, &window = window_] { window.choosePhotograph(column, dialogTitle, failure); };
        return Row{text(column), &small("Btn_" + column, {}, dialogTitle, choose)->icon("document-open")};
    }
    Button* capture() {
        return &window_.make<Button>("BtnCapturar", "Capturar ...")
                    ->enabledWhen(
                        [&window = window_] { return window.Table1.isInserting() && !window.imatge_capturada; })
                    .onClick([&window = window_] {
                        window.openSubordinate(form_escanejat_imatges,
                                               [&window](std::optional<CapturedPhotograph> photograph) {
                                                   window.imatge_capturada = std::move(photograph);
                                               });
                    });
    }

    Button* turnTo(const QString& page, const QString& words, const QString& focused) {
        return &window_.make<Button>("Btn" + page, words)->onClick([=, &window = window_] {
            window.showPage(page);
            if (auto* control = window.findChild<QWidget*>(focused)) window.moveFocus(control);
        });
    }
    Button* forward(const QString& page, const QString& focused = {}) {
        return &turnTo(page, "Següent", focused.isEmpty() ? "Btn" + name_ : focused)->icon("go-next");
    }
    Button* back(const QString& page) { return &turnTo(page, "Anterior", "Btn" + name_)->icon("go-previous"); }

    Tform_registre_de_documents& window_;
    QString name_;
};

const std::vector<std::pair<QString, Tform_registre_de_documents::Page::Layout>> Tform_registre_de_documents::Page::all{
    {"Blanca", &Page::blank},
    {"Biblioteca", &Page::book},
    {"Biblioteca2", &Page::secondBook},
    {"Fototeca", &Page::photograph},
    {"Fototeca2", &Page::photographDetails},
    {"Filmoteca", &Page::film},
    {"Filmoteca2", &Page::filmDetails},
    {"Cartoteca", &Page::titleAlone},
    {"Discoteca", &Page::titleAlone},
    {"Emeroteca", &Page::titleAlone},
};

/// A page is made when it is first shown. A name that is no page's leaves the current one.
void Tform_registre_de_documents::showPage(const QString& name) {
    for (const auto& [known, layout] : Page::all) {
        if (known.compare(name, Qt::CaseInsensitive) != 0 || Notebook1->pageNames().contains(known)) continue;
        Page page(*this, known);
        Notebook1->page(known, (page.*layout)());
    }
    authorityFields.withoutChecks([&] { Notebook1->showPage(name); });
}

}  // namespace kelpo
