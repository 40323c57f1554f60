#include "catalogue_search/authorities/Unit_manteniment_cdu.h"

#include <QFileInfo>

#include "catalogue/classification.h"
#include "library/settings.h"
#include "platform/database/database.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

/// A blank or a tab at its start would read back as a deeper level.
QString nodeText(const QString& typed) {
    qsizetype start = 0;
    while (start < typed.size() && (typed[start] == ' ' || typed[start] == '\t')) ++start;
    return typed.mid(start);
}

}  // namespace

Tform_manteniment_cdu::Tform_manteniment_cdu()
    : Form("form_manteniment_cdu", "Manteniment de CDU"), file_(inApplicationFolder("/Dades/Arbrecdu2.txt")) {
    const Condition browsing = [this] { return !isPending() && !unreadable_; };
    BtnInsertar->icon("list-add")
        .caption("Insertar")
        .hint("Insertar al mateix nivell [Ctrl+Ins]")
        .enabledWhen(browsing)
        .onClick([this] { startInsertion(Insertion::Beside); });
    BtnInsertar_dins->icon("format-indent-more")
        .caption("Subnivell")
        .hint("insertar en un subnivell [Shift+Ins]")
        .enabledWhen(browsing)
        .onClick([this] { startInsertion(Insertion::Below); });
    BtnMenys->hint("Eliminar [Ctrl+Del]").enabledWhen([=, this] { return browsing() && hasNode(); }).onClick([this] {
        remove();
    });
    BtnVist->hint("Gravar canvis [Ctrl+G]").enabledWhen([this] { return isPending(); }).onClick([this] { save(); });
    BtnCancellar->hint("Cancel·lar canvis [Esc]").enabledWhen([this] { return isPending(); }).onClick([this] {
        endEdit();
    });
    BtnSortir->enabledWhen([this] { return !isPending(); });

    TreeView1->hint("Trien un!").enabledWhen([this] { return !isPending(); }).onChange([this] { showNode(); });
    const Condition editable = [this] { return !unreadable_ && (insertion_ != Insertion::None || hasNode()); };
    Edit1->enabledWhen(editable).onChange([this] { startEdit(); });
    DBEdit1->upperCase()
        .maxLength(db::columnsOf("Cdu.dbf")[1].size)
        .characters(16)
        .enabledWhen(editable)
        .onChange([this] { startEdit(); });
    Label6->elide();

    setLeastSize(760, 520);
    setContent(Column{
        Toolbar{BtnInsertar, BtnInsertar_dins, BtnMenys, Separator, BtnVist, BtnCancellar, Spacer, BtnSortir},
        Row{
            grow(TreeView1, 3),
            grow(
                Column{
                    Group{"Edició", Fields{{"Branca:", Edit1}, {"CDU:", DBEdit1}}},
                    Group{"Branca triada", Fields{{"Text:", Label4}, {"CDU:", Label5}, {"Camí:", Label6}}},
                },
                2),
        },
    });
}

void Tform_manteniment_cdu::opened() {
    if (!QFileInfo::exists(resolvePath(file_))) {
        showError("No es troba l'arxiu de CDU " + resolvePath(file_) + ". En començar una branca nova es crearà.");
        return;
    }
    try {
        classes_ = readClassification(file_);
    } catch (const Error& error) {
        unreadable_ = true;
        showError(error.message() + "\nL'arbre no es pot modificar fins que l'arxiu es pugui llegir.");
        return;
    }
    TreeView1->nodes(classes_);
    TreeView1->select(classes_.empty() ? OutlinePlace{} : OutlinePlace{0});
    showNode();
    focus(TreeView1);
}

QString Tform_manteniment_cdu::CamiNodeCdu() const {
    return classPath(TreeView1->path());
}

void Tform_manteniment_cdu::showNode() {
    const QStringList texts = TreeView1->path();
    const QString text = texts.value(texts.size() - 1), code = texts.isEmpty() ? QString() : classCode(texts);
    Edit1->setText(text);
    Label4->setText(text);
    DBEdit1->setText(code);
    Label5->setText(code);
    Label6->setText(CamiNodeCdu());
}

void Tform_manteniment_cdu::startInsertion(Insertion where) {
    insertion_ = where;
    Edit1->clear();
    DBEdit1->clear();
    focus(Edit1);
}

void Tform_manteniment_cdu::startEdit() {
    if (!isPending() && hasNode()) editing_ = true;
}

void Tform_manteniment_cdu::save() {
    const QString text = nodeText(Edit1->text()), code = DBEdit1->text();
    if (text.isEmpty()) throw Error("Cal escriure el text de la branca.");
    const OutlinePlace place = TreeView1->place();
    Outline changed = classes_;
    OutlinePlace placed = place;
    if (insertion_ == Insertion::Beside) {
        Outline& siblings = siblingsAt(changed, place);
        const int index = place.isEmpty() ? 0 : place.last();
        siblings.insert(siblings.begin() + index, {text, {}});
        if (placed.isEmpty()) placed << 0;
    } else if (insertion_ == Insertion::Below) {
        Outline& children = place.isEmpty() ? changed : nodeAt(changed, place).children;
        children.push_back({text, {}});
        placed << int(children.size() - 1);
    } else {
        nodeAt(changed, place).text = text;
    }
    if (repeatsPath(changed)) throw Error("Ja existeix una branca amb aquest nom");

    const QStringList texts = textsAt(changed, placed);
    const bool renamed = insertion_ == Insertion::None && text != textsAt(classes_, place).last();
    commit(
        changed,
        [&] {
            if (renamed) moveClassCodes(branchPaths(classes_, place), branchPaths(changed, placed));
            setClassCode(classPath(texts), code);
        },
        texts);
    endEdit();
}

void Tform_manteniment_cdu::endEdit() {
    insertion_ = Insertion::None;
    editing_ = false;
    showNode();
    focus(TreeView1);
}

void Tform_manteniment_cdu::remove() {
    if (!agrees("Segur que vol borrar aquesta branca de l'arbre i le seves sub-branques, així com les corresponents "
                "CDU associades?"))
        return focus(TreeView1);
    const OutlinePlace place = TreeView1->place();
    Outline changed = classes_;
    Outline& siblings = siblingsAt(changed, place);
    siblings.erase(siblings.begin() + place.last());

    // The next sibling takes its place; else the one before it, else its parent.
    OutlinePlace neighbour = place;
    if (neighbour.last() >= int(siblings.size())) --neighbour.last();
    if (neighbour.last() < 0) neighbour.removeLast();
    commit(
        changed, [&] { removeClassCodes(branchPaths(classes_, place)); }, textsAt(changed, neighbour));
    showNode();
    focus(TreeView1);
}

void Tform_manteniment_cdu::commit(Outline changed, const std::function<void()>& rows, const QStringList& selected) {
    sortOutline(changed);
    try {
        db::transaction([&] {
            rows();
            writeClassification(file_, changed);
        });
    } catch (const Error&) {
        // The file was written, but the rows were not: it gets back what they agree with.
        if (!db::inTransaction()) {
            try {
                writeClassification(file_, classes_);
            } catch (const Error&) {
            }
        }
        throw;
    }
    classes_ = std::move(changed);
    TreeView1->replaceNodes(classes_);
    TreeView1->select(placeOf(classes_, selected));
}

}  // namespace kelpo
