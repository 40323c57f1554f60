#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The classification tree and the code of each class. A change reaches the whole branch, in the file and in
/// Cdu.dbf alike.
class Tform_manteniment_cdu : public Form {
public:
    Tform_manteniment_cdu();

private:
    enum class Insertion { None, Beside, Below };

    void opened() override;
    bool isPending() const { return insertion_ != Insertion::None || editing_; }
    bool hasNode() const { return !TreeView1->place().isEmpty(); }
    /// The path of the selected node, from its parents: the key of its row in Cdu.dbf.
    QString CamiNodeCdu() const;
    void showNode();
    void startInsertion(Insertion where);
    void startEdit();
    void save();
    /// Saved or cancelled: the boxes show the chosen branch again.
    void endEdit();
    void remove();
    /// Writes the file and runs the change of Cdu.dbf as one; only then does the tree show it.
    void commit(Outline changed, const std::function<void()>& rows, const QStringList& selected);

    const QString file_;
    Outline classes_;
    Insertion insertion_ = Insertion::None;
    bool editing_ = false;
    /// The file is there but could not be read: it is never written over.
    bool unreadable_ = false;

    ToolButton* BtnInsertar = make<ToolButton>("BtnInsertar");
    ToolButton* BtnInsertar_dins = make<ToolButton>("BtnInsertar_dins");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Tree* TreeView1 = make<Tree>("TreeView1");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* DBEdit1 = make<Edit>("DBEdit1");
    Label* Label4 = make<Label>("Label4");
    Label* Label5 = make<Label>("Label5");
    Label* Label6 = make<Label>("Label6");
};

inline QPointer<Tform_manteniment_cdu> form_manteniment_cdu;

}  // namespace kelpo
