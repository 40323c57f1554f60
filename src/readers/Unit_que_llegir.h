#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// A wizard that proposes documents to read by theme, descriptor and language, without those the reader has had.
class Tform_que_llegir : public Form {
public:
    Tform_que_llegir();

private:
    void BtnSeguentClick();
    void BtnAnteriorClick();
    void BtnCancellarClick();
    void CalcularQueLlegir();
    void showDocument();

    /// The wizard's pages, in the order in which it shows them.
    enum class Step { Welcome, Card, Theme, Descriptor, Language, Searching, Result };
    Step step() const;
    void goTo(Step step);

    db::Query Query7;
    Notebook* Notebook1 = make<Notebook>("Notebook1");
    Label* Label1 = make<Label>("Label1");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Label* Label3 = make<Label>("Label3", "Preparant...");
    Label* Label5 = make<Label>("Label5");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Button* BtnAnterior = make<Button>("BtnAnterior", "Anterior");
    Button* BtnSeguent = make<Button>("BtnSeguent", "Següent");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Inici");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_que_llegir> form_que_llegir;

/// The documents proposed, one under the other.
struct Tform_llistat_que_llegir {
    db::Records rows;

    void print() const;
};

}  // namespace kelpo
