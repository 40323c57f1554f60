#include "catalogue/supports/support_changes.h"

#include "platform/database/database.h"

namespace kelpo {
namespace {

void replaceIn(const QString& table, const QString& from, const QString& to) {
    db::execute("UPDATE " + db::quoted(table) + " SET suport=:suportnou WHERE suport=:suportvell",
                {{"suportnou", to}, {"suportvell", from}});
}

}  // namespace

void renameSupport(const QString& from, const QString& to, const std::function<void(int)>& step) {
    const auto reached = [&](int done) {
        if (step) step(done);
    };
    db::transaction([&] {
        reached(1);
        replaceIn("Documents.db", from, to);
        reached(2);
        replaceIn("Suportserie.db", from, to);
        reached(3);
        replaceIn("Prestabilitat.db", from, to);
        reached(4);
    });
    reached(5);
}

void moveDocumentsToSupport(const QString& from, const QString& to) {
    replaceIn("Documents.db", from, to);
}

bool isSupport(const QString& name) {
    return db::exists("SELECT suport FROM 'Suportserie.db' WHERE suport=:suport", {{"suport", name}});
}

}  // namespace kelpo
