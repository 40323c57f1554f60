#pragma once

#include "platform/forms/kit.h"

namespace kelpo {

/// A modal window that the next scan must not answer: its buttons never see a key, and obey any mouse button.
class ScanProofForm : public Form {
public:
    using Form::Form;

protected:
    Button* makeButton(const QString& name, const QString& text);
    /// Beeps at each key, and keeps it.
    bool previewKey(const QKeyEvent& event) override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelpo
