#pragma once

#include "support/program_test.h"

namespace kelpo::test {

class Register : public ProgramTest {
protected:
    /// A new card on that support, with the least that it needs except a number.
    Window& startCard(Window& card, const QString& support, const QString& series) {
        card.press("Ctrl+Ins");
        window("form_registre_de_documents_suport").choose("DBLookupComboBox1", support).press("Ctrl+G");
        card.type("DBComboBox1", series).choose("DBComboBox2", "Préstec");
        return card.type(card.text("Notebook1") + "_titol", "Un títol nou");
    }

    void savePicture(const QString& relative, const QColor& colour) const {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(applicationFolder() + relative, "PNG"));
    }
};

}  // namespace kelpo::test
