#pragma once

#include <optional>

#include "platform/forms/kit.h"

namespace kelpo {

/// Registers an unknown card with the least data, so that its reader can borrow at once. A subordinate window.
class Tform_registre_rapid_lectors : public Form {
public:
    /// `registered` runs once the window has closed and its opener is enabled again. `cancelled` runs when the user
    /// closes it in any other way.
    Tform_registre_rapid_lectors(const QString& card, Handler registered, Handler cancelled);

private:
    void proposeCategory();
    void save();
    /// Says so when the text is no date.
    std::optional<QDate> birthDate() const;
    void closing() override;

    Handler registered_, cancelled_;
    bool saved_ = false;
    Label* Label3 = make<Label>("Label3");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Edit* Edit3 = make<Edit>("Edit3");
    Button* BtnCategoria = make<Button>("BtnCategoria", "C");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Button* BtnVist = make<Button>("BtnVist", "Gravar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

inline QPointer<Tform_registre_rapid_lectors> form_registre_rapid_lectors;

}  // namespace kelpo
