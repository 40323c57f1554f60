#pragma once

#include "office/mailbox/letters.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// The director's mailbox: the letters to read or to answer, and the history of the rest.
class Tform_bustia_cartes_al_director : public Form {
public:
    Tform_bustia_cartes_al_director();

private:
    Mailbox shownBox() const { return Mailbox(TabControl1->index()); }
    void showBox();
    /// After any change of the list: the count takes the lower-case caption.
    void reload();
    void ActualitzarContestar();
    void markSelectedRead();
    void remove();
    void answer();

    db::Query Query1{"SELECT *", "FROM 'Cartesdirector.db'", "WHERE " + lettersIn(Mailbox::Inbox)};
    QString countCaption_ = "Total Cartes: ";
    bool answerable_ = false;
    Timer Timer1{this, 5000, [this] { markSelectedRead(); }};

    ToolButton* BtnAvisos = make<ToolButton>("BtnAvisos");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    TabStrip* TabControl1 = make<TabStrip>("TabControl1");
    Label* Label2 = make<Label>("Label2");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Memo* DBMemo1 = make<Memo>("DBMemo1");
};

inline QPointer<Tform_bustia_cartes_al_director> form_bustia_cartes_al_director;

}  // namespace kelpo
