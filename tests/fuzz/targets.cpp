#include "fuzz/targets.h"

#include "platform/base/outline.h"
#include "platform/base/text.h"
#include "platform/database/dialect/parser.h"
#include "platform/database/engine/emitter.h"
#include "platform/old_files/old_table.h"
#include "platform/rich_text/rtf.h"

namespace kelpo::test {

void fuzzStatement(const QByteArray& bytes) try {
    static const db::StoredTable table = [] {
        db::StoredTable each{"t", {}, 0};
        for (int type = 1; type <= int(db::Type::Time); ++type)
            each.columns.add({QChar('a' + type - 1), db::Type(type)});
        return each;
    }();
    const db::syntax::Statement statement = db::parse(QString::fromUtf8(bytes));
    std::vector<db::Type> types;
    for (const QString& name : statement.parameters) types.push_back(db::Type(name[0].unicode() % 7));
    const db::Catalog catalog = [](const QString&) -> const db::StoredTable& { return table; };
    for (const db::Words* words : {&db::fileWords(), &db::serverWords()})
        db::emitPlan(statement, types, catalog, *words);
} catch (const db::Error&) {
}

namespace {

void readOldTable(const QByteArray& bytes, decltype(old_files::readParadox) reader) try {
    const qsizetype marker = bytes.indexOf("\n--memos--\n");
    const auto table = reader("x", bytes.left(marker), marker < 0 ? QByteArray() : bytes.mid(marker + 11));
    for (std::vector<db::Value> row; table->next(row);) {
    }
} catch (const Error&) {
}

}  // namespace

void fuzzParadox(const QByteArray& bytes) {
    readOldTable(bytes, old_files::readParadox);
}

void fuzzDbase(const QByteArray& bytes) {
    readOldTable(bytes, old_files::readDbase);
}

void fuzzRichText(const QByteArray& bytes) {
    RichText document;
    try {
        document = readRtf(bytes);
    } catch (const Error&) {
        return;
    }
    readRtf(writeRtf(*document));
}

void fuzzClassificationTree(const QByteArray& bytes) {
    Outline tree;
    try {
        tree = readOutline(decodeText(bytes));
    } catch (const Error&) {
        return;
    }
    sortOutline(tree);
    const QString written = outlineText(tree);
    if (outlineText(readOutline(written)) != written) throw std::logic_error("the tree reads back otherwise");
}

}  // namespace kelpo::test
