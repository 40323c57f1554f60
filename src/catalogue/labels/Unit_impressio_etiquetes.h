#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Queues a document's labels, and prints or prunes the queue.
class Tform_impressio_etiquetes : public Form {
public:
    explicit Tform_impressio_etiquetes(const db::Record& document);

private:
    void opened() override { focus(BtnMestart); }
    void queueDocument();
    void printQueue();
    void removeSelected();

    const QString number_;
    bool picking_ = false;
    db::Query Query1{"SELECT * FROM 'Etiquetes.db'"};
    Label* DBText1 = make<Label>("DBText1");
    Label* DBText2 = make<Label>("DBText2");
    CheckBox* CheckBox2 = make<CheckBox>("CheckBox2", "Imprimir CODI DE BARRES");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1", "Imprimir TEIXELL");
    Label* Label4 = make<Label>("Label4");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    Button* BtnMestart = make<Button>("BtnMestart", "Més tard");
    Button* BtnAra = make<Button>("BtnAra", "Actual i pendents");
    Button* BtnPendents = make<Button>("BtnPendents", "Només pendents");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_impressio_etiquetes> form_impressio_etiquetes;

}  // namespace kelpo
