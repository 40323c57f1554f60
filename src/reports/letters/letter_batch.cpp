#include "reports/letters/letter_batch.h"

#include "reports/letters/letter.h"

namespace kelpo {

LetterBatch::LetterBatch(QString title, bool previews, int readers) : title_(std::move(title)), previews_(previews) {
    progress_.emplace(title_, readers);
}

void LetterBatch::letter(const QTextDocument& letter, Handler record) {
    if (!previews_) {
        printLetter(title_, letter, false);
        if (record) record();
        return;
    }
    kept_.emplace_back(letter.clone());
    if (record) waiting_.push_back(std::move(record));
}

void LetterBatch::then(Handler step) {
    if (kept_.empty()) return step();
    waiting_.push_back(std::move(step));
}

bool LetterBatch::finish() {
    stopped_ = wasStopped();
    progress_.reset();
    if (kept_.empty()) return true;
    std::vector<const QTextDocument*> letters;
    for (const RichText& each : kept_) letters.push_back(each.get());
    const bool printed = printLetters(title_, letters, true);
    kept_.clear();
    if (!printed) {
        waiting_.clear();
        return false;
    }

    Progress recording(title_, int(waiting_.size()), false);
    for (; !waiting_.empty(); waiting_.pop_front()) {
        waiting_.front()();
        recording.advance();
    }
    return true;
}

}  // namespace kelpo
