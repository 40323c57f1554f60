#include "reports/letters/notices.h"

#include "library/settings.h"
#include "platform/forms/dialogs.h"
#include "platform/system/clock.h"

namespace kelpo {

RichText mergeOrTell(const QString& relativePath, const MergeValues& values, const QString& unreadable) {
    try {
        return mergeTemplate(inApplicationFolder(relativePath), values);
    } catch (const Error&) {
        warn(unreadable);
        return nullptr;
    }
}

Notice::Notice(const NoticeKind& kind, const db::Record& reader, const MergeValues& letterValues,
               const MergeValues& mailValues)
    : kind(kind),
      dni(reader["dni"].text()),
      letter(mergeOrTell(reader[kind.letter.column].text(), letterValues, kind.letter.unreadable)),
      mail(mergeOrTell(reader[kind.mail.column].text(), mailValues, kind.mail.unreadable)) {}

void DesarDuplicat(const Notice& notice, const QString& channel) {
    const auto stored = [](const RichText& text) { return text ? QString::fromLatin1(writeRtf(*text)) : QString(); };
    db::insert("Duplicats.db", {{"data", today()},
                                {"dni", notice.dni},
                                {"text", notice.kind.purpose},
                                {"reclamat", channel},
                                {"carta1", stored(notice.letter)},
                                {"carta2", stored(notice.mail)}});
}

}  // namespace kelpo
