#pragma once

#include "platform/forms/kit.h"
#include "shell/configuration/settings_table.h"

namespace kelpo {

/// Makes the controls that the table of settings declares, over the settings row, which it keeps in editing.
class SettingsEditor {
public:
    explicit SettingsEditor(Form& form);

    Item panel(const SettingSection& section);
    /// Where the pictures of the stationery are shown.
    Item preview() const { return Group("Vista prèvia", Image1); }
    /// False when the setting names no picture that can be read.
    bool showPicture(const QString& column);

    bool closesEveryWeekday() const;
    /// Throws when something typed is no value for its column, or a password that cannot be sealed.
    void checkTypedValues() const;
    /// Writes what the user changed and what was empty, but for changes that cannot stand.
    void save();

private:
    QWidget* control(const SettingLine& line);
    Item chooser(const SettingLine& line);
    template <class Kind, class... Arguments>
    Kind* bound(const SettingLine& line, Arguments&&... arguments);
    Edit* password(const SettingLine& line);
    Spin* number(const SettingLine& line);
    QWidget* yesOrNo(const SettingLine& line);
    QWidget* colour(const SettingLine& line);
    void keepOrdered(const QString& lower, const QString& upper);
    void fillIfEmpty(const QString& column, const db::Value& value);
    void previewOrWarn(const QString& column);

    Form& form_;
    db::Query Query1{"SELECT * FROM 'Configuracio.db'"};
    Picture* Image1 = form_.make<Picture>("Image1");
    QHash<QString, Spin*> numbers_;
    QHash<QString, Edit*> passwords_;
};

}  // namespace kelpo
