#include "catalogue_search/see_also_page.h"

#include "library/settings.h"

namespace kelpo {
namespace {

struct SharedValue {
    const char *link, *caption, *column;
};

constexpr SharedValue sharedValues[] = {{"... del mateix autor", "Autor", "autor"},
                                        {"... de la mateixa editorial", "Editorial", "editorial"},
                                        {"... de la mateixa col·lecció", "Col·lecció", "colleccio"}};

/// A semicolon among the first four characters, or at the end, separates no names.
bool namesSeveral(const QString& authors) {
    const qsizetype separator = authors.indexOf(';', 4);
    return separator >= 0 && separator < authors.size() - 1;
}

/// The first terms met from the current row onwards.
QStringList descriptorsToOffer(const db::DataSet& result, const QStringList& searched, int most) {
    QStringList terms;
    for (int row = std::max(result.index(), 0); row < result.count() && terms.size() < most; ++row) {
        const QStringList parts = result.at(row)["descriptors"].text().split(';');
        for (const QString& part : parts) {
            const QString term = part.trimmed();
            if (!term.isEmpty() && !terms.contains(term) && !searched.contains(term)) terms << term;
        }
    }
    return terms.mid(0, most);
}

void showOn(const std::vector<Label*>& links, const QStringList& texts) {
    for (int index = 0; Label * link : links) link->setText(texts.value(index++));
}

Item inTwoColumns(const std::vector<Label*>& links) {
    const auto middle = links.begin() + links.size() / 2;
    return Row{grow(Column(Items(links.begin(), middle)).toWidget()),
               grow(Column(Items(middle, links.end())).toWidget())};
}

}  // namespace

SeeAlsoPage::SeeAlsoPage(Form& form, const db::DataSet& result, const Search& shown)
    : result_(result), shown_(shown), max_descriptors(settings::ndescriptors()) {
    const auto addLink = [&form](std::vector<Label*>& links, int number) {
        Label* link = links.emplace_back(form.make<Label>("Label" + QString::number(number)));
        return &link->look(Look::Link).elide().visibleWhen([link] { return !link->text().isEmpty(); });
    };
    for (int number = 38; const SharedValue& shared : sharedValues)
        addLink(sameLinks_, number++)->onClick([this, shared] {
            CercarMateix(shown_.sharing(shared.caption, shared.column, result_[shared.column].text()));
        });
    for (int number = 42; number <= 51; ++number) {
        Label* link = addLink(descriptorLinks_, number);
        link->onClick(
            [this, link] { CercarDescriptor(shown_.sharing(descriptorsField, "descriptors", link->text())); });
    }
    for (int number = 61; number <= 66; ++number) {
        Label* link = addLink(fonsLinks_, number);
        link->onClick([this, link] { RepetirCercaFons(shown_.inFons(link->text())); });
    }
}

SeeAlsoPage::operator Item() const {
    return Column{
        Group("Cercar altres documents...", Column(Items(sameLinks_.begin(), sameLinks_.end()))),
        Group("Mireu també els descriptors ...", inTwoColumns(descriptorLinks_)),
        Group("Repetir la cerca en el fons...", inTwoColumns(fonsLinks_)),
    };
}

void SeeAlsoPage::fill() {
    const BusyCursor busy;
    for (int index = 0; const SharedValue& shared : sharedValues) {
        const QString value = result_[shared.column].text();
        const bool offered = !value.isEmpty() && !(shared.column == QString("autor") && namesSeveral(value));
        Label* link = sameLinks_[index++];
        link->setEnabled(offered);
        link->setText(offered ? shared.link + (" (" + value + ')') : shared.link);
    }
    showOn(descriptorLinks_, descriptorsToOffer(result_, shown_.descriptors_cercats, max_descriptors));

    QStringList otherFons = fonsNames();
    otherFons.removeAll(shown_.fons_actual.isEmpty() ? everyFons : shown_.fons_actual);
    showOn(fonsLinks_, otherFons);
}

}  // namespace kelpo
