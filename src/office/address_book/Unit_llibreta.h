#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The library's address book, one contact at a time in name order, with the contacts related to it.
class Tform_llibreta : public Form {
public:
    Tform_llibreta();

    /// The name and the description of the contact as it was loaded; "fitxa nova" while a new one is written.
    QString nom_actual, categoria_actual;

private:
    void CarregarContacte();
    void add();
    void save();
    void cancel();
    void remove();
    void checkTelephoneType(Combo* box);
    void SaltarAContacte(const QString& name);
    bool hasContact() const { return Table1.current() || Table1.isInserting(); }

    db::Table Table1{"Llibreta adreces.db", "NOT lletresclau =''"};
    db::Query Query3{"SELECT nom, categoria", "FROM 'Relacionsllibreta.db'", "WHERE relacionat=:relacionat",
                     "ORDER BY nom"};
    NavigationButtons navigation{*this, Table1};
    EditingButtons editing{*this, Table1};
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Button* BtnRelacions = make<Button>("BtnRelacions", "R");
    Edit* DBEdit1 = make<Edit>("DBEdit1");
    Edit* DBEdit14 = make<Edit>("DBEdit14");
    Edit* DBEdit3 = make<Edit>("DBEdit3");
    Edit* DBEdit4 = make<Edit>("DBEdit4");
    Edit* DBEdit5 = make<Edit>("DBEdit5");
    Edit* DBEdit6 = make<Edit>("DBEdit6");
    Edit* DBEdit7 = make<Edit>("DBEdit7");
    std::array<Edit*, 5> telephones_{make<Edit>("DBEdit8"), make<Edit>("DBEdit9"), make<Edit>("DBEdit12"),
                                     make<Edit>("DBEdit10"), make<Edit>("DBEdit2")};
    std::array<Combo*, 5> types_{make<Combo>("DBComboBox1"), make<Combo>("DBComboBox2"), make<Combo>("DBComboBox3"),
                                 make<Combo>("DBComboBox4"), make<Combo>("DBComboBox5")};
    Edit* DBEdit11 = make<Edit>("DBEdit11");
    Edit* DBEdit15 = make<Edit>("DBEdit15");
    Edit* DBEdit16 = make<Edit>("DBEdit16");
    Edit* DBEdit13 = make<Edit>("DBEdit13");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_llibreta> form_llibreta;

}  // namespace kelpo
