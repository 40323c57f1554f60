#include "shell/configuration/settings_editor.h"

#include <list>

#include "library/calendar.h"
#include "library/settings.h"
#include "platform/system/secrets.h"
#include "shell/configuration/parts.h"

namespace kelpo {
namespace {

/// A button that shows a stored colour.
class Swatch : public Button {
    void display(const db::Value& value) override {
        QPixmap sample(56, 16);
        sample.fill(theme::storedColour(value.integer()));
        setIconSize(sample.size());
        setIcon(sample);
    }
};

/// Whether the line goes among the labelled fields, which line up, or takes the whole width.
bool isField(const SettingLine& line) {
    switch (line.kind) {
        case SettingLine::Heading:
        case SettingLine::Note:
        case SettingLine::Choice:
        case SettingLine::YesOrNo:
        case SettingLine::FixedFlag: return false;
        case SettingLine::Flag: return line.caption.endsWith(':');
        default: return true;
    }
}

QString nameOf(const SettingLine& line) {
    return line.control.isEmpty() ? line.column : line.control;
}

void checkValue(const db::Record& row, const db::ColumnDef& column) {
    row[column.name].as(column.type, column.size);
}

}  // namespace

SettingsEditor::SettingsEditor(Form& form) : form_(form) {
    Query1.open();
    Query1.edit();
    Image1->area(300, 200);
}

Item SettingsEditor::panel(const SettingSection& section) {
    Items column;
    std::vector<Field> fields;
    std::list<Fields> blocks;
    const auto endFields = [&] {
        if (!fields.empty()) column.push_back(blocks.emplace_back(1, std::exchange(fields, {})));
    };
    for (const SettingLine& line : section.lines) {
        if (!isField(line)) {
            endFields();
            if (line.kind == SettingLine::Heading && !column.empty()) column.push_back(Separator);
            column.push_back(Row{control(line), Spacer});
        } else if (line.caption.isEmpty()) {
            fields.back().item = Row{fields.back().item, control(line)};
        } else {
            Items row{control(line)};
            if (!line.after.isEmpty()) row.push_back(styled(line.after, Look::Caption));
            if (!line.button.isEmpty()) row.push_back(chooser(line));
            fields.push_back({line.caption, Row(row)});
        }
    }
    endFields();
    // The controls of a page stand in one column, across its headings.
    std::vector<const Fields*> all;
    for (const Fields& block : blocks) all.push_back(&block);
    lineUp(all);
    for (const SettingLine& line : section.lines)
        if (!line.notAbove.isEmpty()) keepOrdered(line.column, line.notAbove);
    return Card(Column(column));
}

template <class Kind, class... Arguments>
Kind* SettingsEditor::bound(const SettingLine& line, Arguments&&... arguments) {
    Kind* control = form_.make<Kind>(nameOf(line), std::forward<Arguments>(arguments)...);
    control->bind(Query1, line.column);
    if (!line.enabledBy.isEmpty()) control->enabledWhen([this, &line] { return Query1[line.enabledBy].flag(); });
    return control;
}

QWidget* SettingsEditor::control(const SettingLine& line) {
    switch (line.kind) {
        case SettingLine::Heading: return styled(line.caption, Look::Strong);
        case SettingLine::Note: return styled(line.caption, Look::Caption);
        case SettingLine::Flag: return bound<CheckBox>(line, isField(line) ? QString() : line.caption);
        case SettingLine::FixedFlag: return &bound<CheckBox>(line, line.caption)->enabledWhen([] { return false; });
        case SettingLine::Text:
        case SettingLine::Folder: return bound<Edit>(line);
        case SettingLine::Password: return password(line);
        case SettingLine::Digits: return &bound<Edit>(line)->digitsOnly().maxLength(5).characters(6);
        case SettingLine::OptionalDate: return &bound<Edit>(line)->characters(10);
        case SettingLine::Number: return number(line);
        case SettingLine::Date: fillIfEmpty(line.column, today()); return bound<DatePicker>(line);
        case SettingLine::Time: fillIfEmpty(line.column, QTime(0, 0)); return bound<TimePicker>(line);
        case SettingLine::Choice:
            return &form_.make<RadioGroup>(nameOf(line))
                        ->items(line.choices)
                        .firstValue(line.least)
                        .bind(Query1, line.column);
        case SettingLine::YesOrNo: return yesOrNo(line);
        case SettingLine::Colour: return colour(line);
        case SettingLine::Picture: {
            Edit* edit = &bound<Edit>(line)->onFocus([this, &line] { previewOrWarn(line.column); });
            edit->setAlignment(Qt::AlignRight);
            return edit;
        }
    }
    Q_UNREACHABLE();
}

/// The stored password is sealed, and never shown: the box stays empty, and what is typed there replaces it.
Edit* SettingsEditor::password(const SettingLine& line) {
    Edit* edit = &form_.make<Edit>(nameOf(line))->password().maxLength(largestSealedSecret);
    edit->setPlaceholderText(Query1[line.column].isBlank() ? line.hint
                                                           : "Desada: escriviu-ne una altra per canviar-la");
    return passwords_[line.column] = edit;
}

Spin* SettingsEditor::number(const SettingLine& line) {
    fillIfEmpty(line.column, std::clamp(0, line.least, line.most));
    Spin* spin = &bound<Spin>(line)->range(line.least, line.most).characters(4);
    spin->setSingleStep(line.step);
    spin->setValue(Query1[line.column].integer());
    return numbers_[line.column] = spin;
}

QWidget* SettingsEditor::yesOrNo(const SettingLine& line) {
    fillIfEmpty(line.column, false);
    RadioGroup* group = &form_.make<RadioGroup>(nameOf(line))->items(line.choices);
    group->setIndex(Query1[line.column].flag() ? 0 : 1);
    return &group->onChange([this, &line, group] { Query1.set(line.column, group->index() == 0); });
}

QWidget* SettingsEditor::colour(const SettingLine& line) {
    fillIfEmpty(line.column, 0);
    return &bound<Swatch>(line)->hint("Canviar el color").onClick([this, &line] {
        if (const auto chosen = chooseColour(theme::storedColour(Query1[line.column].integer())))
            Query1.set(line.column, theme::colourValue(*chosen));
    });
}

Item SettingsEditor::chooser(const SettingLine& line) {
    return chooserButton(form_, line.button, line.hint, [this, &line] {
        const QString stored = Query1[line.column].text();
        if (line.kind == SettingLine::Folder) {
            if (const auto folder = chooseFolder(line.hint, stored)) Query1.set(line.column, *folder);
            return;
        }
        storeChosenFile(Query1, line.column, choosePicture(line.dialogTitle, inApplicationFolder(stored)));
        previewOrWarn(line.column);
    });
}

/// Each gives way from the value that it had when the user came to the other: typing "100" as the maximum passes
/// through 1, which must not drag the minimum down for good.
void SettingsEditor::keepOrdered(const QString& lower, const QString& upper) {
    for (const auto& [pushing, pushed] : {std::pair(lower, upper), std::pair(upper, lower)}) {
        Spin *source = numbers_[pushing], *target = numbers_[pushed];
        const auto resting = std::make_shared<int>(target->value());
        source->onFocus([=] { *resting = target->value(); });
        source->onChange([this, source, resting, column = pushed, upwards = pushed == upper] {
            Query1.set(column, upwards ? std::max(*resting, source->value()) : std::min(*resting, source->value()));
        });
    }
}

void SettingsEditor::fillIfEmpty(const QString& column, const db::Value& value) {
    if (Query1[column].isBlank()) Query1.set(column, value);
}

bool SettingsEditor::showPicture(const QString& column) {
    return Image1->load(inApplicationFolder(Query1[column].text()));
}

void SettingsEditor::previewOrWarn(const QString& column) {
    if (!showPicture(column) && !Query1[column].isBlank()) warn("Error en el path del programa");
}

bool SettingsEditor::closesEveryWeekday() const {
    return std::ranges::all_of(closedWeekdayColumns, [this](const char* column) { return Query1[column].flag(); });
}

void SettingsEditor::checkTypedValues() const {
    for (const db::ColumnDef& column : Query1.columns()) checkValue(Query1.current(), column);
    for (const auto& [column, edit] : passwords_.asKeyValueRange()) sealedSettingPassword(column, edit->text());
}

void SettingsEditor::save() {
    const auto restore = [this](const QString& column) { Query1.set(column, Query1.original()[column]); };
    if (closesEveryWeekday()) std::ranges::for_each(closedWeekdayColumns, restore);
    for (const auto& [column, edit] : passwords_.asKeyValueRange())
        if (!edit->text().isEmpty()) Query1.set(column, sealedSettingPassword(column, edit->text()));
    for (const db::ColumnDef& column : Query1.columns()) {
        try {
            checkValue(Query1.current(), column);
        } catch (const Error&) {
            restore(column.name);
        }
    }
    Query1.post();
}

}  // namespace kelpo
