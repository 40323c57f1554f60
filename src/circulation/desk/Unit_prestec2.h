#pragma once

#include "circulation/loan_dialogue.h"
#include "circulation/rules/lending.h"

namespace kelpo {

/// The loan desk: a card is scanned, and then the documents that its reader borrows, reserves or renews.
class Tform_prestec2 : public Form {
public:
    Tform_prestec2();

    /// As if that card had been scanned. Does nothing while a window of its own is open over the desk.
    void showReader(const QString& card);

private:
    void declareButtons();
    void declareBoxes();
    void declareGrid();
    Item readerPanel();

    // The reader.
    void cardKeyPressed(const QKeyEvent& event);
    void loadReader();
    void ComprovarLector();
    void refuseUnknownCard(const QString& card);
    void EstatLector();
    /// The reader and the list as the database holds them, on the same row while it is there.
    void refresh();
    void forgetReader();
    void clear();
    void toggleHistory();
    void toggleLimits();
    void print();
    QString rankingText() const;

    // A scanned document.
    void enterDocument();
    void present(const QString& number);
    void OferirAltaDocument(const QString& number);
    void IniciarPrestec(const LendableDocument& document);
    void IniciarPrestecReserva(const LendableDocument& document);
    void lend(const LendableDocument& document);
    void reserve(const QString& number, int readersAhead);
    /// Renews a loan of the reader, chosen in the list or scanned again.
    void PrepararProrroga(LoanId loan);

    // The selected row.
    void returnRow();
    void deleteRow();

    /// One action of the librarian: the desk is not cleared under it, and a Refusal is a warning.
    void attend(const Handler& action);
    /// The same for an action on the loaded reader, who is then shown as he now stands.
    void serve(const Handler& action);
    Edit* scanBox() const { return takesDocuments() ? Edit2 : Edit1; }
    bool takesDocuments() const { return reader_ && !reader_->isBarred() && !typingCard_; }
    bool isOnARow() const { return reader_ && focusedControl() == DBGrid1 && !Query1.isEmpty(); }
    LoanId selectedRow() const { return Query1["autoindex"].integer(); }
    void idle();

    void activated() override { Timer1.start(); }
    void deactivated() override { Timer1.stop(); }
    bool previewKey(const QKeyEvent& event) override;
    /// Esc turns to another reader, and leaves the desk only when nobody is being served.
    bool hasWorkInHand() const override { return reader_ || !Edit1->text().isEmpty(); }
    void mouseReleaseEvent(QMouseEvent*) override { ListBox1->hide(); }

    std::optional<Borrower> reader_;
    std::optional<LoanAction> lastAction_;
    bool typingCard_ = false, showsHistory_ = false, noticesUnseen_ = false, attending_ = false;

    db::Query Query1;
    Timer Timer1;        ///< Clears a desk that has been left alone.
    Timer rankingTimer;  ///< Keeps the ranking off the path of a scan.

    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnHistorial = make<ToolButton>("BtnHistorial");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnAvisos = make<ToolButton>("BtnAvisos");
    ToolButton* BtnCarnet = make<ToolButton>("BtnCarnet");
    ToolButton* BtnDevolucio = make<ToolButton>("BtnDevolucio");
    ToolButton* BtnProrrogar = make<ToolButton>("BtnProrrogar");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Banner* Label10 = make<Banner>("Label10", 5000);
    Label* DBText2 = make<Label>("DBText2");
    Label* DBText5 = make<Label>("DBText5");
    Label* DBText1 = make<Label>("DBText1");
    Label* Label4 = make<Label>("Label4", "Nº documents max:");
    Label* Label9 = make<Label>("Label9");
    Label* Label11 = make<Label>("Label11");
    Label* Label12 = make<Label>("Label12");
    Label* nextStep = make<Label>("nextStep");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    ListBox* ListBox1 = make<ListBox>("ListBox1");
};

inline QPointer<Tform_prestec2> form_prestec2;

}  // namespace kelpo
