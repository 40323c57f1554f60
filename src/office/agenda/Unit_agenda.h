#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// One day of the current user's agenda, with the entries of nobody's in every agenda.
class Tform_agenda : public Form {
public:
    Tform_agenda();

    /// The day shown.
    QDate data_agenda;

private:
    void CarregarDia(QDate day);
    void MostrarNomDia();
    void MarcarFestiu();
    void reload();
    void toggleAll();
    void toggleDone();
    void remove();
    void print();
    void openEditor(bool anotacio_nova);

    db::Query Query1{"SELECT *", "FROM 'Agenda.db'", "WHERE data =:data AND fet='No' AND (codi=:codi OR codi IS NULL)",
                     "ORDER BY hora"};
    bool showsAll_ = false;

    ToolButton* BtnHistorial = make<ToolButton>("BtnHistorial");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnPrimer = make<ToolButton>("BtnPrimer");
    ToolButton* BtnAnterior = make<ToolButton>("BtnAnterior");
    ToolButton* BtnAvui = make<ToolButton>("BtnAvui");
    ToolButton* BtnSeguent = make<ToolButton>("BtnSeguent");
    ToolButton* BtnUltim = make<ToolButton>("BtnUltim");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnMes = make<ToolButton>("BtnMes");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label3 = make<Label>("Label3");
    Label* Label6 = make<Label>("Label6", "Festiu!!");
    Label* Label4 = make<Label>("Label4");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_agenda> form_agenda;

}  // namespace kelpo
