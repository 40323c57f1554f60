#pragma once

#include "platform/forms/kit.h"
#include "shell/version/versions.h"

namespace kelpo {

/// Asks the maker's server whether there is a newer build, and leads to its download.
class Tform_cerca_de_noves_versions : public Form {
public:
    Tform_cerca_de_noves_versions();

private:
    enum class Finding { Nothing, Failure, UpToDate, NewerBuild };

    void check();
    Finding compareVersions();
    void startUpdate();

    Finding finding_ = Finding::Nothing;
    Version installed_, published_;
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Gauge* CGauge1 = make<Gauge>("CGauge1");
    Section* PanelResultat = make<Section>("PanelResultat");
    Label* Label2 = make<Label>("Label2");
    Label* Label3 = make<Label>("Label3", "Actualitzeu-vos aquí");
    Label* Label4 = make<Label>("Label4");
    Label* Label5 = make<Label>("Label5");
};

inline QPointer<Tform_cerca_de_noves_versions> form_cerca_de_noves_versions;

}  // namespace kelpo
