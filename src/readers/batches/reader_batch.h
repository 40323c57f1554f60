#pragma once

#include "platform/forms/kit.h"
#include "reports/letters/letter_batch.h"
#include "reports/letters/mail.h"
#include "reports/letters/notices.h"

namespace kelpo {

/// A reader that a batch has selected, with what the selection found out about him.
struct BatchReader {
    QString card;
    QString newCategory;  ///< For a change of category.
    QDate day;            ///< For a greeting: the day of the walk on which he was found.
};

/// What the windows that write to many readers share: a count, and four ways to carry the batch out, from only
/// updating the readers to mailing them and printing a letter for those without an address. Each reader is told and
/// recorded before the next one is prepared, so a run that stops leaves the readers before it done and the rest as
/// they were; a reader whose letter waits in the preview is recorded only once it is printed.
class ReaderBatch : public Form {
protected:
    struct Member {
        const NoticeKind& kind;
        QString subject;
        QString letterMark, mailMark;  ///< The copy's `reclamat` for a letter and for an e-mail.
    };

    ReaderBatch(const QString& name, const QString& caption, Member member);

    /// The readers due now, each once.
    virtual std::vector<BatchReader> select() const = 0;
    /// His row with his category's, whose templates and values the notice takes.
    virtual db::Record readerRow(const BatchReader& reader) const;
    virtual MergeValues values(const db::Record& row) const { return readerValues(row); }
    /// Before he is recorded, and before those after him.
    virtual void starting(const BatchReader&) {}
    /// Runs in the transaction that keeps his copy.
    virtual void update(const BatchReader& reader) = 0;
    /// After the last reader, when the run was not stopped.
    virtual void finish() {}
    /// How the member's letters are printed, for that many readers.
    virtual std::unique_ptr<LetterBatch> letters(int readers) const = 0;

    /// Counts the readers, shows the count and offers the actions. Called by the member once it is made.
    void recount();
    int count() const { return count_; }
    /// The actions, with their labels, and the status line.
    Item actions();

    ToolButton* BtnSortir = make<ToolButton>("BtnSortir");
    Button* BtnVist = make<Button>("BtnVist");
    Button* BtnImprimir = make<Button>("BtnImprimir");
    Button* BtnEnviar_molts_Imprimir = make<Button>("BtnEnviar_molts_Imprimir");
    Button* BtnEnviar_molts_Vist = make<Button>("BtnEnviar_molts_Vist");
    Label* Label10 = make<Label>("Label10", "Desconnectat.");

private:
    enum class Action { OnlyUpdate, LetterToAll, MailElseLetter, MailElseNothing };

    void carryOut(Action action);
    void handle(const BatchReader& reader, Action action, MailRun* run, LetterBatch& letters);
    void record(const BatchReader& reader, const Notice* notice, const QString& mark);

    Member member_;
    int count_ = 0;
};

}  // namespace kelpo
