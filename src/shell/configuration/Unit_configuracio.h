#pragma once

#include "shell/configuration/category_sections.h"
#include "shell/configuration/list_sections.h"
#include "shell/configuration/settings_editor.h"
#include "shell/frame/watchers.h"

namespace kelpo {

/// The installation's settings and the short lists that go with them. There is no cancel: closing saves the
/// settings, and only then does the rest of the program see them.
class Tform_configuracio : public Form {
public:
    Tform_configuracio();

    void showSection(const QString& name);

private:
    void addSections();
    void opened() override;
    bool mayClose() override;
    void closing() override;

    SettingsEditor settings_{*this};
    CategorySections categories_{*this};
    ListSections lists_{*this};
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    ListBox* ListBox1 = make<ListBox>("ListBox1");
    Notebook* Notebook1 = make<Notebook>("Notebook1");
    /// The services' settings change here: their warnings wait until they are saved.
    WatcherPause servicesWatcher_{Watcher::EndingServices, WatcherPause::IfAllowed, *this};
};

inline QPointer<Tform_configuracio> form_configuracio;

}  // namespace kelpo
