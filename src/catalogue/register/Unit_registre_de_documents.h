#pragma once

#include "catalogue/photographs.h"
#include "catalogue/register/authority_fields.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The catalogue card: one document at a time, on the page of its support's module.
class Tform_registre_de_documents : public Form {
public:
    Tform_registre_de_documents();

    /// Shows that document, unless the card in view is still being worked on.
    void ObrirFitxaDocument(const QString& number);

    /// Stored with the new card; the next new card starts without one.
    std::optional<CapturedPhotograph> imatge_capturada;

private:
    class Page;

    /// Not in the series, which a stray key or a turn of the wheel would change.
    void opened() override { moveFocus(BtnCercar); }
    void declareCommands();
    Item declareHeader();
    /// A key in the control starts editing the card, whether or not it changes the text.
    template <class Kind>
    Kind* editsOnKey(Kind* control) {
        return &control->onKeyDown([this](const QKeyEvent& key) { editOnKey(key); });
    }
    void editOnKey(const QKeyEvent& key);
    void ModeEdicioDocument() { Table1.edit(); }
    void moveFocus(QWidget* control);

    void showCard();
    void showPage(const QString& name);
    void CarregarPaginaSuport(const QString& support);
    void MostrarFoto();

    QString nregistre_anterior() const { return Table1.original()["nregistre"].text(); }
    QString nregistre_actual() const;
    void switchAutomaticNumber();
    void warnOfTakenNumber();

    void add();
    void startOnSupport();
    void paste();
    void save();
    bool DadesMinimes() const;
    bool ValidarNumeroRegistre() const;
    void ComprovarSignatura();
    void GravarAlta();
    void GravarModificacio();
    void cancel();
    void remove();

    void filter();
    void pickDescriptors();
    void pickPictograms();
    void choosePhotograph(const QString& column, const QString& title, const QString& failure);

    db::Table Table1{"Documents.db"};
    const bool recoversNumbers_;
    std::optional<QString> suport_actual;
    db::Record copia_fitxa;
    bool fitxa_nova = false;  ///< Until the pictograms of a new card have been chosen, or pasted.
    bool automaticNumber_ = false, pasted_ = false, deletedLastCard_ = false;

    AuthorityFields authorityFields{*this, Table1};
    NavigationButtons navigation{*this, Table1};
    EditingButtons editing{*this, Table1};
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnCercar = make<ToolButton>("BtnCercar");
    ToolButton* BtnHistorial = make<ToolButton>("BtnHistorial");
    ToolButton* BtnCopiar = make<ToolButton>("BtnCopiar");
    ToolButton* BtnEnganxar = make<ToolButton>("BtnEnganxar");
    ToolButton* BtnNavegador = make<ToolButton>("BtnNavegador");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Label* Label34 = make<Label>("Label34");
    Combo* DBComboBox1 = make<Combo>("DBComboBox1");
    Edit* DBEdit6 = make<Edit>("DBEdit6");
    DatePicker* DateTimePicker1 = make<DatePicker>("DateTimePicker1");
    Notebook* Notebook1 = make<Notebook>("Notebook1");
    Picture* Image1 = make<Picture>("Image1");
};

inline QPointer<Tform_registre_de_documents> form_registre_de_documents;

}  // namespace kelpo
