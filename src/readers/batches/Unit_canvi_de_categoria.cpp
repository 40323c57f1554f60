#include "readers/batches/Unit_canvi_de_categoria.h"

#include "library/readers_due.h"
#include "readers/batches/batch_letters.h"

namespace kelpo {
namespace {

const QStringList instructions{
    "A mida que passa el temps, els lectors han de ser canviats ",
    "de categoriasegons l'edat que tenen.",
    "",
    "Aquest procés controla automàticament les dates de ",
    "naixament dels lectors i corregeix, si cal, la categoria que ",
    "tenen.",
    "",
    "No realitza cap operació en lectors amb categories no ",
    "relacionades amb dates de naixement.",
    "",
    "Tampoc realitza cap canvi en lectors deshabilitats.",
    "",
    "El procés és irreversible.",
    "",
};

}  // namespace

Tform_canvi_de_categoria::Tform_canvi_de_categoria()
    : ReaderBatch("form_canvi_de_categoria", "Actualització de categories de lectors",
                  {notices::categoryChange, "Canvi de categoria", "Carta", "e-Mail"}) {
    Memo1->readOnly().noTabStop().lines(13).setText(instructions.join('\n'));
    Label3->look(Look::Heading).shows([this] { return QString::number(count()); });
    recount();

    setLeastSize(560, 0);
    setContent(Column{
        Toolbar{Spacer, BtnSortir},
        styled("Instruccions:", Look::Strong),
        Memo1,
        Card(Column{Row{styled("S'han detectat", Look::Heading), Label3,
                        styled("lector/s que cal canviar de categoria.", Look::Heading)},
                    actions()}),
    });
}

std::vector<BatchReader> Tform_canvi_de_categoria::select() const {
    std::vector<BatchReader> readers;
    for (const CategoryChange& change : dueCategoryChanges()) readers.push_back({change.card, change.newCategory});
    return readers;
}

/// The letter speaks of the new category, with its templates and its number of documents.
db::Record Tform_canvi_de_categoria::readerRow(const BatchReader& reader) const {
    db::Record row = readerWithCategory(reader.card);
    const db::Record category =
        db::first("SELECT * FROM 'Categories.db' WHERE categoria=:categoria", {{"categoria", reader.newCategory}});
    for (const char* column :
         {"categoria", "maximvolums", notices::categoryChange.letter.column, notices::categoryChange.mail.column})
        row.set(column, category[column]);
    return row;
}

void Tform_canvi_de_categoria::update(const BatchReader& reader) {
    db::execute("UPDATE 'Lectors.db' SET categoria=:categoria WHERE dni=:dni",
                {{"categoria", reader.newCategory}, {"dni", reader.card}});
}

std::unique_ptr<LetterBatch> Tform_canvi_de_categoria::letters(int readers) const {
    return std::make_unique<Tform_llistat_canvi_categoria2>(readers);
}

}  // namespace kelpo
