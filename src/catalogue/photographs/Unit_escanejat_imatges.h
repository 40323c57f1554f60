#pragma once

#include "catalogue/photographs.h"
#include "platform/forms/kit.h"

namespace kelpo {

/// Gives a new photograph card its picture, scanned or from a JPEG file, in a high and a low resolution whose quality
/// the user judges by eye. The card stores them when it is saved.
class Tform_escanejat_imatges : public Form {
public:
    /// `done` gets the picture that waits for the card, or nothing when the user cancels.
    explicit Tform_escanejat_imatges(std::function<void(std::optional<CapturedPhotograph>)> done);

private:
    void opened() override { focus(RadioGroup1); }
    void next();
    void showScanners();
    void scan();
    void captureFile();
    /// The picture is in `picture_` and its full-quality copy in the AR file.
    void compress();
    void encodeAt(int quality);
    void switchAutomaticName();
    void finish();

    std::function<void(std::optional<CapturedPhotograph>)> done_;
    QImage picture_;
    int darrera_qualitat = 0;
    bool automaticName_ = false;
    std::vector<QString> devices_;

    Notebook* Notebook1 = make<Notebook>("Notebook1");
    RadioGroup* RadioGroup1 = make<RadioGroup>("RadioGroup1");
    Button* BtnEscannejar = make<Button>("BtnEscannejar", "Següent");
    Edit* Edit5 = make<Edit>("Edit5");
    Button* BitBtn9 = make<Button>("BitBtn9");
    Button* BitBtn1 = make<Button>("BitBtn1", "Següent");
    Combo* ComboBox1 = make<Combo>("ComboBox1");
    Button* BtnEscanejar = make<Button>("BtnEscanejar", "Escannejar");
    Picture* Image1 = make<Picture>("Image1");
    Spin* CSpinEdit1 = make<Spin>("CSpinEdit1");
    Button* BtnEscanner = make<Button>("BtnEscanner", "Següent");
    Button* BitBtn2 = make<Button>("BitBtn2", "Auto");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    Edit* Edit3 = make<Edit>("Edit3");
    Edit* Edit4 = make<Edit>("Edit4");
    Button* BtnFinalitzar = make<Button>("BtnFinalitzar", "Finalitzar");
    ToolButton* BtnCancellar = make<ToolButton>("BtnCancellar");
};

inline QPointer<Tform_escanejat_imatges> form_escanejat_imatges;

}  // namespace kelpo
