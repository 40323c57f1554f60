#pragma once

#include "circulation/loan_dialogue.h"

namespace kelpo {

/// Quick returns: a scanned document is taken back at once, whoever has it. It lists the library's running loans.
class Tform_devolucio : public Form {
public:
    Tform_devolucio();
    void broughtForward() { reopenList(); }

private:
    void takeBack(const QString& number);
    Handler RetornarDocument(const Loan& loan);
    void renewRow();
    void reopenList();
    void awaitNextScan();
    bool hasLoans() const { return !Query1.isEmpty(); }

    void opened() override { awaitNextScan(); }
    void activated() override { Label4->countDown(); }
    bool previewKey(const QKeyEvent& event) override { return passScanOn(event, *DBGrid1, *Edit1); }
    void mouseReleaseEvent(QMouseEvent*) override;

    std::optional<LoanAction> lastAction_;
    db::Query Query1{"SELECT A.*, titol, (prorrogat+'/'+max_prorrogues) AS pp, disponibilitat",
                     "FROM 'Prestecs.db' A, 'Documents.db' B",
                     "WHERE retornat='No' AND NOT datapreste IS NULL AND avismoros=false AND B.nregistre=A.nregistre",
                     "ORDER BY dataretorn, A.nregistre"};
    ToolButton* BtnDevolucio = make<ToolButton>("BtnDevolucio");
    ToolButton* BtnProrrogar = make<ToolButton>("BtnProrrogar");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* Edit1 = make<Edit>("Edit1");
    Banner* Label4 = make<Banner>("Label4", 3000);
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Label* Label3 = make<Label>("Label3");
};

inline QPointer<Tform_devolucio> form_devolucio;

}  // namespace kelpo
