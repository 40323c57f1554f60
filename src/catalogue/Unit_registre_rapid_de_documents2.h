#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// What a desk hands to the quick registration, which it opens with `openSubordinate`.
struct QuickRegistration {
    enum Origin { LoanDesk, ReadingRoom, Inventory };

    QString number;  ///< Stored as scanned, whatever its form: it must match the barcode on the item.
    Origin formulari_origen;
    Handler alongside;  ///< Writes what belongs in the document's own transaction; it must show nothing.
    Handler saved;      ///< The document is stored. The window closes afterwards, even if this throws.
    Handler closed;     ///< Saved or cancelled, and the desk is enabled again.
};

/// Registers a document that turns up at a desk with only a title, a support and an availability, marked for review.
class Tform_registre_rapid_de_documents2 : public Form {
public:
    explicit Tform_registre_rapid_de_documents2(QuickRegistration request);

private:
    void EstablirOrigen();
    void save();
    void opened() override;

    QuickRegistration request_;
    bool touched_ = false;
    Label* Label2 = make<Label>("Label2");
    Edit* Edit1 = make<Edit>("Edit1");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Combo* ComboBox2 = make<Combo>("ComboBox2");
    Button* BtnVist = make<Button>("BtnVist", "Gravar");
    Button* BtnCancellar = make<Button>("BtnCancellar", "Cancel·lar");
};

/// The loan desk's is the same window, with the origin LoanDesk.
using Tform_registre_rapid_de_documents = Tform_registre_rapid_de_documents2;

inline QPointer<Tform_registre_rapid_de_documents> form_registre_rapid_de_documents;
inline QPointer<Tform_registre_rapid_de_documents2> form_registre_rapid_de_documents2;

}  // namespace kelpo
