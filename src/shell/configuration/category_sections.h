#pragma once

#include "shell/configuration/parts.h"

namespace kelpo {

/// The sections that edit the reader categories, their letter templates and their loan rules.
class CategorySections {
public:
    explicit CategorySections(Form& form);

    Item categories();
    Item templates();
    Item loanRules();

    /// After rules were added, renamed or removed elsewhere. One that is being edited is left alone.
    void refreshLoanRules();
    /// The templates have no save button, so typed ones are also saved when the window closes.
    void saveTypedTemplates();

private:
    /// However a category comes to be written, its readers and its loan rules go along.
    struct Categories : db::Query {
        using Query::Query;
        void aroundWrite(const std::function<void()>& write) override;
    };

    void removeCategory();
    void copyTemplatesToAll();

    Form& form_;
    Categories Query2{"SELECT * FROM 'Categories.db'"};
    db::Query Query3{"SELECT * FROM 'Prestabilitat.db' ORDER BY categoria, suport"};
};

}  // namespace kelpo
