#pragma once

#include "library/keywords.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// A reader's own card, notices and loans, for a card number and its keyword. The staff need no keyword.
class Tform_historial_lectura : public Form {
public:
    Tform_historial_lectura();

private:
    void CarregarFitxaLectura();
    KeywordCheck findReader(const QString& card, const QString& keyword);
    void showSanction();
    void toggleNotices();
    void backToCardNumber();
    void mousePressEvent(QMouseEvent*) override { backToCardNumber(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    db::Query Query2{
        "SELECT A.dni, A.avisos, B.maximvolums, A.cognoms + ', ' + A.nom AS nom, A.categoria, A.datasancio,",
        "A.deshabilit, A.dataalta, A.datarenova FROM 'Lectors.db' A, 'Categories.db' B",
        "WHERE A.dni=:dni AND B.categoria=A.categoria"};
    db::Query Query1{"SELECT B.titol, A.datapreste, A.d_retornat, A.dni, A.dataretorn",
                     "FROM 'Prestecs.db' A, 'Documents.db' B WHERE A.dni=:dni AND B.nregistre=A.nregistre",
                     "ORDER BY A.datapreste"};
    bool showsNotices_ = false, noticesSeen_ = false;

    ToolButton* BtnDades = make<ToolButton>("BtnDades");
    ToolButton* BtnAvisos = make<ToolButton>("BtnAvisos");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Label* Label15 = make<Label>("Label15");
    Label* Label17 = make<Label>("Label17");
    Label* Label2 = make<Label>("Label2", "Total volums: 0");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
};

inline QPointer<Tform_historial_lectura> form_historial_lectura;

}  // namespace kelpo
