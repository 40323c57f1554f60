#pragma once

#include <QElapsedTimer>

#include "platform/forms/form.h"

namespace kelpo {

class Tform_proces_en_curs;

/// Work over many items that the user follows and may stop. While it lives, a small window in front of the others
/// says what runs and how far it has got ("12 de 418"), and nothing else takes input; its "Aturar", or Esc, stops the
/// work before the next item, and the items already done stay done. A single item shows nothing.
class Progress {
public:
    Progress(const QString& title, int items, bool stoppable = true);
    ~Progress();
    Progress(const Progress&) = delete;

    /// Before each item: lets the window paint and hear the user, and tells whether to go on.
    bool goesOn();
    /// One item more is done.
    void advance();
    bool wasStopped() const { return stopped_; }

private:
    QPointer<Tform_proces_en_curs> window_;
    QElapsedTimer sinceListened_;
    bool stopped_ = false;
};

}  // namespace kelpo
