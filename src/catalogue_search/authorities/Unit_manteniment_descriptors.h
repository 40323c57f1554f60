#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

class Thesaurus;

/// The descriptor thesaurus of each module: main terms and their details. A rename reaches the module's documents.
class Tform_manteniment_descriptors : public Form {
public:
    Tform_manteniment_descriptors();

private:
    enum class Editing { None, MainTerm, Detail };

    void closing() override;
    Thesaurus thesaurus() const;
    QString module() const { return DBGrid3Query["modul"].text(); }
    void showMainTerm();
    void startEditing(Editing what);
    void addMainTerm();
    void addDetail();
    void saveMainTerm();
    void saveDetail();
    void cancel();
    void removeMainTerm();
    void removeDetail();

    Editing editing_ = Editing::None;
    /// The terms as they were before the edit; empty while one is being added.
    QString Label2, Label3;

    db::Query DBGrid3Query{"SELECT DISTINCT modul FROM 'SuportSerie.db' WHERE modul IS NOT NULL"};
    db::Query Query1{"SELECT DISTINCT principal", "FROM 'Descriptors.db'", "WHERE modul=:modul", "ORDER BY principal"};
    db::Query Query2{"SELECT detall FROM 'Descriptors.db' WHERE modul=:modul AND principal=:principal",
                     "ORDER BY detall"};
    Grid* DBGrid3 = make<Grid>("DBGrid3");
    Grid* DBGrid1 = make<Grid>("DBGrid1");
    Grid* DBGrid2 = make<Grid>("DBGrid2");
    Edit* Edit1 = make<Edit>("Edit1");
    Edit* Edit2 = make<Edit>("Edit2");
    ToolButton* BtnMes1 = make<ToolButton>("BtnMes1");
    ToolButton* BtnMenys1 = make<ToolButton>("BtnMenys1");
    ToolButton* BtnVist1 = make<ToolButton>("BtnVist1");
    ToolButton* BtnCancellar1 = make<ToolButton>("BtnCancellar1");
    ToolButton* BtnMes2 = make<ToolButton>("BtnMes2");
    ToolButton* BtnMenys2 = make<ToolButton>("BtnMenys2");
    ToolButton* BtnVist2 = make<ToolButton>("BtnVist2");
    ToolButton* BtnCancellar2 = make<ToolButton>("BtnCancellar2");
    ToolButton* BtnImprimir = make<ToolButton>("BtnImprimir");
    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
};

inline QPointer<Tform_manteniment_descriptors> form_manteniment_descriptors;

}  // namespace kelpo
