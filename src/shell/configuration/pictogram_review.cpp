#include "shell/configuration/pictogram_review.h"

namespace kelpo {

db::Records PictogramReview::documents() const {
    if (shelfMark.isEmpty()) return {};
    db::Records found = db::all("SELECT nregistre, signatura, notes FROM 'Documents.db' WHERE signatura LIKE :pattern",
                                {{"pattern", exact ? shelfMark : shelfMark + '%'}});
    // A % or an _ in the shelf mark lets too many through.
    std::erase_if(found, [this](const db::Record& document) {
        const QString theirs = document["signatura"].text();
        return exact ? theirs != shelfMark : !theirs.startsWith(shelfMark);
    });
    return found;
}

void PictogramReview::markDocuments() const {
    const QString reminder = "Revisar pictrogrames";
    db::transaction([&] {
        for (const db::Record& document : documents()) {
            QString notes = document["notes"].text();
            if (!notes.contains(reminder)) notes += notes.isEmpty() ? reminder : '\n' + reminder;
            db::execute("UPDATE 'Documents.db' SET revisio=true, notes=:notes WHERE nregistre=:document",
                        {{"notes", notes}, {"document", document["nregistre"]}});
        }
    });
}

}  // namespace kelpo
