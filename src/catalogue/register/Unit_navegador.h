#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// Empty for the whole catalogue.
struct DocumentFilter {
    QString condition;
    db::Params params;
    QString text;  ///< For the user to read.
};

/// Limits the register to a support, an availability or the documents under review. Leaving it applies the choice.
class Tform_navegador : public Form {
public:
    explicit Tform_navegador(std::function<void(const DocumentFilter&)> apply);

private:
    DocumentFilter chosen() const;
    void closing() override;

    std::function<void(const DocumentFilter&)> apply_;
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    CheckBox* CheckBox1 = make<CheckBox>("CheckBox1");
};

inline QPointer<Tform_navegador> form_navegador;

}  // namespace kelpo
