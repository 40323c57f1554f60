#pragma once

#include "catalogue_search/history.h"
#include "catalogue_search/record_page.h"
#include "catalogue_search/see_also_page.h"

namespace kelpo {

/// The catalogue query, for the staff and for the public.
class Tform_consulta_de_documents : public Form {
public:
    Tform_consulta_de_documents();

private:
    enum Page { Criteria, List, Record, Image, SeeAlso };

    Item toolbar();
    Item criteriaPage();
    Item listPage();
    Item imagePage();
    Item statusLine();
    void declareHistoryList();

    void opened() override { focus(ComboBox1); }
    void closing() override;
    void mousePressEvent(QMouseEvent*) override { hideHistory(); }

    Page page() const { return Page(PageControl1->currentIndex()); }
    void turnTo(Page page);
    /// Brings the page in front into line with the current row.
    void followRow();
    /// The reader who has the current document, or is the first to wait for it.
    db::Value borrower() const;
    void EstatPrestecConsulta() { record.CheckBox2->setChecked(!borrower().isBlank()); }

    void offerValues();
    void search();
    void showAllDocuments();
    /// Saves the shown search, and shows another in its place.
    void replaceWith(const Search& next);
    void showResult(const Search& next);

    void GuardarCercaHistorial();
    void goBack();
    void restore(const db::Record& saved);
    void toggleHistory();
    void hideHistory() { Query3.close(); }

    void chooseColumns();
    void copyList();
    void print();

    Search shown_;
    int total_documents = 0;
    const int max_historial;
    bool hasHistory_ = false;

    db::Query Query1{"SELECT *", "FROM 'Documents.db'"};
    db::Query Query3{historyRows};
    NavigationButtons navigation{*this, Query1};
    RecordPage record{*this, Query1};
    SeeAlsoPage seeAlso{*this, Query1, shown_};

    PageControl* PageControl1 = make<PageControl>("PageControl1");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Combo* ComboBox3 = make<Combo>("ComboBox3");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Grid* DBGrid2 = make<Grid>("DBGrid2");
    Picture* Image2 = make<Picture>("Image2");
    Label* Label2 = make<Label>("Label2");
    Gauge* Gauge1 = make<Gauge>("Gauge1");
    ToolButton* BtnDesfer = make<ToolButton>("BtnDesfer");
};

inline QPointer<Tform_consulta_de_documents> form_consulta_de_documents;

}  // namespace kelpo
