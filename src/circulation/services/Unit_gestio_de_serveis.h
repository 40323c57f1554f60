#pragma once

#include "platform/forms/kit.h"
#include "shell/frame/watchers.h"

namespace kelpo {

/// Books the library's services by the minute, to a reader or to a name, and counts down the time left.
class Tform_gestio_de_serveis : public Form {
public:
    Tform_gestio_de_serveis();

private:
    void opened() override;

    void readerEntered();
    void AssignarServei(const QString& holder, const QString& card);
    void finish();
    void remove();
    void CalcularQueda();
    void reload();
    void focusHolder();
    bool isBusy() const;

    db::Query Query1{"SELECT *", "FROM 'Serveis.db'", "ORDER BY nomservei"};
    Timer Timer1;
    /// The main window's warnings of ending services wait until the window shows its services.
    WatcherPause untilShown_{Watcher::EndingServices, WatcherPause::Afresh, *this};
    /// The minutes left could not be written last time, and the librarian has been told.
    bool timeLeftUnsaved_ = false;
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    ToolButton* BtnVist = make<ToolButton>("BtnVist");
    ToolButton* BtnMenys = make<ToolButton>("BtnMenys");
    ToolButton* BtnFitxa_lector = make<ToolButton>("BtnFitxa_lector");
    ToolButton* BtnFitxa_prestecs = make<ToolButton>("BtnFitxa_prestecs");
    ToolButton* BntSortir = make<ToolButton>("BntSortir");
};

inline QPointer<Tform_gestio_de_serveis> form_gestio_de_serveis;

}  // namespace kelpo
