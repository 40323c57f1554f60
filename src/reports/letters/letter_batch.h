#pragma once

#include <deque>

#include "platform/forms/progress.h"
#include "platform/rich_text/rtf.h"

namespace kelpo {

/// Letters to many readers, each written and recorded in turn. Printed at once, each letter is a print job of its
/// own and its reader is recorded right after it. Previewed, the letters make one document that shows once the last
/// reader has been prepared: printing it records every reader in turn, and closing it unprinted records none. The
/// user follows the batch reader by reader and may stop it between two of them, which keeps what was done.
class LetterBatch {
public:
    LetterBatch(QString title, bool previews, int readers);

    /// Before each reader: false once the user has stopped the batch.
    bool goesOn() { return progress_->goesOn(); }
    /// After each reader, whatever he got.
    void advance() { progress_->advance(); }
    bool wasStopped() const { return progress_ ? progress_->wasStopped() : stopped_; }

    /// Prints a reader's letter, or keeps it for the preview; `record` runs once it has been printed.
    void letter(const QTextDocument& letter, Handler record = {});
    /// What must follow the letters before it: at once when none is waiting for the preview, else after them.
    void then(Handler step);
    /// After the last reader, or once stopped: shows the kept letters, and records them when they are printed. False
    /// when they were closed unprinted.
    bool finish();

private:
    QString title_;
    bool previews_;
    bool stopped_ = false;
    std::optional<Progress> progress_;
    std::vector<RichText> kept_;
    /// In order, behind the first kept letter.
    std::deque<Handler> waiting_;
};

}  // namespace kelpo
