#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// The page "Vista registres": the result's current document, read only, laid out as its module asks.
class RecordPage {
public:
    RecordPage(Form& form, db::DataSet& result);
    operator Item() const { return content_; }

    /// Shows what is no column of the row: the module's layout, the photograph and the place in the ranking.
    void follow();

    CheckBox* CheckBox2;
    Label* Label31;
    Picture* Image1;
    Notebook* Notebook1;

private:
    void showModule(const QString& module);
    Item header();
    Item book();
    Item film();
    Item photograph();
    /// The titles, the given fields, the descriptors and the notes.
    Item description(const std::vector<Field>& people, const std::vector<Field>& closing = {});
    Item edition(const QString& code, const QString& registered, const QString& withdrawn);
    Edit* value(const QString& column);
    Memo* memo(const QString& name, const QString& column);
    CheckBox* flag(const QString& caption, const QString& column);

    Form& form_;
    db::DataSet& result_;
    bool showsSecondSubtitle_ = false;
    Item content_{Item::None};
};

}  // namespace kelpo
