#pragma once

#include "circulation/loan_dialogue.h"
#include "library/records.h"

namespace kelpo {

/// Quick returns: a scanned document is taken back at once, whoever has it. It lists the library's running loans.
class Tform_devolucio : public Form {
public:
    Tform_devolucio();

private:
    void takeBack(const QString& number);
    Handler RetornarDocument(const Loan& loan);
    void renewRow();
    void reopenList();
    /// The list as the database holds it, on the same row while it is there.
    void rereadList();
    void awaitNextScan();
    bool hasLoans() const { return !Query1.isEmpty(); }

    void opened() override { awaitNextScan(); }
    void activated() override { Label4->countDown(); }
    bool previewKey(const QKeyEvent& event) override { return passScanOn(event, *DBGrid1, *Edit1); }
    void mouseReleaseEvent(QMouseEvent*) override;

    std::optional<LoanAction> lastAction_;
    // Not a join: a selection from one table reads only the rows in view, and this one is reopened at every scan.
    db::Query Query1{"SELECT A.*, (prorrogat+'/'+max_prorrogues) AS pp,",
                     "(SELECT titol FROM 'Documents.db' B WHERE B.nregistre=A.nregistre) AS titol,",
                     "(SELECT disponibilitat FROM 'Documents.db' B WHERE B.nregistre=A.nregistre) AS disponibilitat",
                     "FROM 'Prestecs.db' A WHERE " + runningLoan() + " AND avismoros=false",
                     "ORDER BY dataretorn, nregistre"};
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
