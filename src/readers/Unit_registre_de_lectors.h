#pragma once

#include "library/rights.h"
#include "library/settings.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The reader register: one card at a time. Whatever changes on a card stays in the window until it is saved.
class Tform_registre_de_lectors : public Form {
public:
    Tform_registre_de_lectors();

    /// Goes to that reader, unless the card is being edited or another window is open over it.
    void ObrirFitxaLector(const QString& card);

private:
    void declareToolbar();
    void declareFields();
    void declareCardButtons();
    Item personalData();
    Item membership();

    void ModeEdicioLector() { Table1.edit(); }
    void fillNewCard();
    void askForAutomaticNumber();
    void checkCardNumber();
    void proposeCategory();
    void renew();
    void liftSanction();
    void giveKeyword();
    void removeKeyword();
    void save();
    void remove();

    /// The number as it is shown, and as it is stored; the latter is empty for a new card.
    QString shownNumber() const { return Table1["dni"].text(); }
    QString dni_actual() const { return Table1.original()["dni"].text(); }
    bool numberIsAnothers() const;

    const bool recoversNumbers_ = settings::recuperacio_ncarnet();
    const bool mayLiftSanctions_ = rights::permetre_treure_sancions(), mayDelete_ = rights::eliminar_lectors(),
               mayGiveKeywords_ = rights::paraula_clau(), mayDisable_ = rights::deshabilitar();
    bool numberAsked_ = false;

    db::Table Table1{"Lectors.db"};
    NavigationButtons navigation{*this, Table1};
    EditingButtons editing{*this, Table1};
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnFitxa_prestec = make<ToolButton>("BtnFitxa_prestec");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");

    Edit* DBEdit1 = make<Edit>("DBEdit1");
    Edit* DBEdit2 = make<Edit>("DBEdit2");
    Edit* DBEdit3 = make<Edit>("DBEdit3");
    Edit* DBEdit4 = make<Edit>("DBEdit4");
    Edit* DBEdit5 = make<Edit>("DBEdit5");
    Edit* DBEdit6 = make<Edit>("DBEdit6");
    Edit* DBEdit7 = make<Edit>("DBEdit7");
    Edit* DBEdit8 = make<Edit>("DBEdit8");
    Edit* DBEdit9 = make<Edit>("DBEdit9");
    Edit* DBEdit10 = make<Edit>("DBEdit10");
    Edit* DBEdit11 = make<Edit>("DBEdit11");
    Edit* DBEdit12 = make<Edit>("DBEdit12");
    CheckBox* DBCheckBox1 = make<CheckBox>("DBCheckBox1");
    CheckBox* DBCheckBox2 = make<CheckBox>("DBCheckBox2");
    Combo* DBLookupComboBox1 = make<Combo>("DBLookupComboBox1");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    DatePicker* DateTimePicker2 = make<DatePicker>("DateTimePicker2");
    DatePicker* DateTimePicker3 = make<DatePicker>("DateTimePicker3");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
    Memo* DBMemo2 = make<Memo>("DBMemo2");
    Label* DBText1 = make<Label>("DBText1");

    Button* BtnNumeracio = make<Button>("BtnNumeracio", recoversNumbers_ ? "Nr" : "N");
    Button* BtnCategoria = make<Button>("BtnCategoria", "C");
    Button* BtnRenovar = make<Button>("BtnRenovar", "R");
    Button* BtnTreure_sancio = make<Button>("BtnTreure_sancio", "S");
    Button* BtnMes_dades = make<Button>("BtnMes_dades", "Més dades");
    Button* BtnVist2 = make<Button>("BtnVist2");
    Button* BtnMenys2 = make<Button>("BtnMenys2");

    const std::array<std::pair<DatePicker*, const char*>, 3> dates_{
        {{DateTimePicker1, "dataalta"}, {DateTimePicker2, "datarenova"}, {DateTimePicker3, "datasancio"}}};
};

inline QPointer<Tform_registre_de_lectors> form_registre_de_lectors;

}  // namespace kelpo
