#pragma once

#include <QStringList>
#include <vector>

namespace kelpo {

/// One line of a section of the configuration: a setting with its control, or a fixed text.
struct SettingLine {
    enum Kind {
        Heading,
        Note,
        Flag,
        FixedFlag,
        Text,
        Password,
        Digits,
        Number,
        Date,
        OptionalDate,
        Time,
        Choice,
        YesOrNo,
        Colour,
        Folder,
        Picture
    };

    Kind kind;
    QString column;
    QString caption;  ///< A flag's goes on its left, like a field's, when it ends in a colon. Empty: on the line above.
    QString control;  ///< Empty when it is named after the column.
    int least = 0, most = 0, step = 1;
    QString after;        ///< A remark on its right.
    QString enabledBy;    ///< The flag without which it does not apply.
    QString notAbove;     ///< The number that it pushes up, and that pushes it down.
    QStringList choices;  ///< Stored as their index, counted from `least`; for YesOrNo, as true and false.
    QString button, hint, dialogTitle;  ///< Of its chooser.
};

struct SettingSection {
    QString name;
    std::vector<SettingLine> lines;
};

inline const QString masterSection = "Master";

/// Every setting that the configuration offers.
const std::vector<SettingSection>& settingSections();

}  // namespace kelpo
