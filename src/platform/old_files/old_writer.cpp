#include "platform/old_files/old_writer.h"

// pxlib's header does not say that it is C.
extern "C" {
#include <paradox.h>
// Left out of pxlib's header, as its decrypting twin is.
void px_encrypt_mb_block(unsigned char* source, unsigned char* target, unsigned long key, unsigned long size);
}

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "platform/base/error.h"

namespace kelpo::old_files {

QByteArray windows1252(const QString& text) {
    static const QHash<char16_t, char> above{{u'€', '\x80'}, {u'‚', '\x82'}, {u'„', '\x84'}, {u'…', '\x85'},
                                             {u'‘', '\x91'}, {u'’', '\x92'}, {u'“', '\x93'}, {u'”', '\x94'},
                                             {u'–', '\x96'}, {u'—', '\x97'}, {u'·', '\xB7'}};
    QByteArray bytes;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (above.contains(code))
            bytes += above[code];
        else if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
            bytes += char(code);
        else
            bytes += '?';
    }
    return bytes;
}

namespace {

Error notWritten(const QString& path) {
    return Error("No es pot escriure l'arxiu " + path);
}

int sizeOf(const QString& type) {
    return type.startsWith("CHAR(") ? type.mid(5).chopped(1).toInt() : 0;
}

char paradoxType(const QString& type) {
    static const QHash<QString, char> types{
        {"INTEGER", pxfLong},         {"SMALLINT", pxfShort},  {"NUMERIC", pxfNumber},
        {"BOOLEAN", pxfLogical},      {"DATE", pxfDate},       {"TIME", pxfTime},
        {"BLOB(240,1)", pxfMemoBLOb}, {"AUTOINC", pxfAutoInc}, {"MONEY", pxfCurrency}};
    return sizeOf(type) ? char(pxfAlpha) : types.value(type, 0);
}

int paradoxLength(const QString& type) {
    switch (paradoxType(type)) {
        case pxfAlpha: return sizeOf(type);
        case pxfShort: return 2;
        case pxfLogical: return 1;
        case pxfNumber:
        case pxfCurrency: return 8;
        case pxfMemoBLOb: return 50;
        default: return 4;
    }
}

long paradoxDay(const QDate& date) {
    return PX_GregorianToSdn(date.year(), date.month(), date.day()) - 1721425;
}

void encryptMemos(const QString& path, unsigned long key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) throw notWritten(path);
    // pxlib leaves the last block short; the old programs wrote whole blocks of 4 KB.
    QByteArray memos = file.readAll();
    memos.append((4096 - memos.size() % 4096) % 4096, '\0');
    QByteArray encrypted(memos.size(), '\0');
    px_encrypt_mb_block(reinterpret_cast<uchar*>(memos.data()), reinterpret_cast<uchar*>(encrypted.data()), key,
                        size_t(encrypted.size()));
    if (!file.seek(0) || file.write(encrypted) != encrypted.size()) throw notWritten(path);
}

}  // namespace

void writeParadox(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows,
                  bool keyed) {
    writeParadox(
        path, fields, int(rows.size()), [&](int index) { return rows[size_t(index)]; }, keyed);
}

void writeParadox(const QString& path, const std::vector<OldField>& fields, int count, const RowMaker& makeRow,
                  bool keyed) {
    pxdoc_t* document = PX_new();
    std::vector<QByteArray> names;
    auto* list = static_cast<pxfield_t*>(document->malloc(document, sizeof(pxfield_t) * fields.size(), "fields"));
    for (size_t i = 0; i < fields.size(); ++i) {
        names.push_back(windows1252(fields[i].name));
        list[i].px_fname = PX_strdup(document, names.back().constData());
        list[i].px_ftype = paradoxType(fields[i].type);
        list[i].px_flen = paradoxLength(fields[i].type);
        list[i].px_fdc = 0;
        if (!list[i].px_ftype) throw Error("Les taules antigues no tenien el tipus " + fields[i].type);
    }
    QFile::remove(path);
    if (PX_create_file(document, list, int(fields.size()), QFile::encodeName(path).constData(),
                       keyed ? pxfFileTypIndexDB : pxfFileTypNonIndexDB) < 0)
        throw notWritten(path);
    if (keyed) document->px_head->px_primarykeyfields = 1;
    PX_set_parameter(document, "codepage", "1252");
    // As the old programs kept them: behind the data password.
    PX_set_parameter(document, "password", "morvesta");
    document->px_head->px_doscodepage = 1252;
    const bool memos = std::ranges::any_of(fields, [](const OldField& field) { return field.type.startsWith("BLOB"); });
    const QString memoPath = QFileInfo(path).path() + '/' + QFileInfo(path).completeBaseName() + ".mb";
    if (memos) {
        QFile::remove(memoPath);
        pxblob_t* blob = PX_new_blob(document);
        PX_create_blob_file(blob, QFile::encodeName(memoPath).constData());
        document->px_blob = blob;
    }

    std::vector<char> record(size_t(PX_get_recordsize(document)));
    for (int index = 0; index < count; ++index) {
        const OldRow row = makeRow(index);
        std::ranges::fill(record, 0);
        char* data = record.data();
        for (size_t i = 0; i < fields.size(); ++i) {
            const db::Value& value = row.at(i);
            const int length = list[i].px_flen;
            if (!value.isBlank()) {
                switch (list[i].px_ftype) {
                    case pxfAlpha: {
                        QByteArray text = windows1252(value.text()).left(length);
                        PX_put_data_alpha(document, data, length, text.data());
                        break;
                    }
                    case pxfLong:
                    case pxfAutoInc: PX_put_data_long(document, data, length, value.integer()); break;
                    case pxfShort: PX_put_data_short(document, data, length, short(value.integer())); break;
                    case pxfNumber:
                    case pxfCurrency: PX_put_data_double(document, data, length, value.number()); break;
                    case pxfLogical: PX_put_data_byte(document, data, length, value.flag() ? 1 : 0); break;
                    case pxfDate: PX_put_data_long(document, data, length, int(paradoxDay(value.date()))); break;
                    case pxfTime: PX_put_data_long(document, data, length, value.time().msecsSinceStartOfDay()); break;
                    default: {
                        QByteArray text = windows1252(value.text());
                        PX_put_data_blob(document, data, length, text.data(), int(text.size()));
                    }
                }
            }
            data += length;
        }
        PX_put_record(document, record.data());
    }
    const unsigned long key = document->px_head->px_encryption;
    PX_close(document);
    PX_delete(document);
    // pxlib writes the memos in the clear; the old programs encrypted their file whole, as pxlib reads it.
    if (memos) encryptMemos(memoPath, key);
}

void writeDbase(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows) {
    writeDbase(path, fields, int(rows.size()), [&](int index) { return rows[size_t(index)]; });
}

void writeDbase(const QString& path, const std::vector<OldField>& fields, int count, const RowMaker& makeRow) {
    struct Layout {
        char kind;
        int length, decimals;
    };
    std::vector<Layout> layout;
    for (const OldField& field : fields) {
        const QString& type = field.type;
        if (sizeOf(type))
            layout.push_back({'C', sizeOf(type), 0});
        else if (type == "INTEGER" || type == "SMALLINT" || type == "AUTOINC")
            layout.push_back({'N', 9, 0});
        else if (type == "NUMERIC")
            layout.push_back({'N', 18, 4});
        else if (type == "BOOLEAN")
            layout.push_back({'L', 1, 0});
        else if (type == "DATE")
            layout.push_back({'D', 8, 0});
        else if (type.startsWith("BLOB"))
            layout.push_back({'M', 10, 0});
        else
            throw Error("Les taules antigues no tenien el tipus " + type);
    }
    const bool memos = std::ranges::any_of(layout, [](const Layout& each) { return each.kind == 'M'; });
    int recordSize = 1;
    for (const Layout& each : layout) recordSize += each.length;
    const int headerSize = 32 + 32 * int(fields.size()) + 1;

    QByteArray table(32, '\0'), memoFile(512, '\0');
    table[0] = char(memos ? 0x83 : 0x03);
    table[1] = char(107), table[2] = 5, table[3] = 14;
    qToLittleEndian<quint32>(quint32(count), table.data() + 4);
    qToLittleEndian<quint16>(quint16(headerSize), table.data() + 8);
    qToLittleEndian<quint16>(quint16(recordSize), table.data() + 10);
    table[29] = char(0x03);
    for (size_t i = 0; i < fields.size(); ++i) {
        QByteArray descriptor(32, '\0');
        const QByteArray name = windows1252(fields[i].name.toUpper()).left(10);
        descriptor.replace(0, name.size(), name);
        descriptor[11] = layout[i].kind;
        descriptor[16] = char(layout[i].length);
        descriptor[17] = char(layout[i].decimals);
        table += descriptor;
    }
    table += '\x0D';
    // Row by row to the file, as a large catalogue would not fit in memory twice.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(table) != table.size())
        throw notWritten(path);
    for (int index = 0; index < count; ++index) {
        const OldRow row = makeRow(index);
        QByteArray record = " ";
        for (size_t i = 0; i < fields.size(); ++i) {
            const db::Value& value = row.at(i);
            const Layout& each = layout[i];
            QByteArray field;
            if (value.isBlank()) {
                field = QByteArray(each.length, ' ');
            } else if (each.kind == 'C') {
                field = windows1252(value.text()).left(each.length).leftJustified(each.length, ' ');
            } else if (each.kind == 'N') {
                field = (each.decimals ? QByteArray::number(value.number(), 'f', each.decimals)
                                       : QByteArray::number(value.wideInteger()))
                            .rightJustified(each.length, ' ');
            } else if (each.kind == 'L') {
                field = value.flag() ? "T" : "F";
            } else if (each.kind == 'D') {
                field = value.date().toString("yyyyMMdd").toLatin1();
            } else {
                const int block = int(memoFile.size() / 512);
                memoFile += windows1252(value.text()) + "\x1A\x1A";
                memoFile += QByteArray((512 - memoFile.size() % 512) % 512, '\0');
                field = QByteArray::number(block).rightJustified(10, ' ');
            }
            record += field;
        }
        if (file.write(record) != record.size()) throw notWritten(path);
    }
    if (file.write("\x1A") != 1) throw notWritten(path);
    qToLittleEndian<quint32>(quint32(memoFile.size() / 512), memoFile.data());
    if (memos) {
        QFile memo(QFileInfo(path).path() + '/' + QFileInfo(path).completeBaseName() + ".dbt");
        if (!memo.open(QIODevice::WriteOnly | QIODevice::Truncate) || memo.write(memoFile) != memoFile.size())
            throw notWritten(memo.fileName());
    }
}

void writeOldTable(const QString& path, const std::vector<OldField>& fields, const std::vector<OldRow>& rows,
                   bool keyed) {
    if (path.endsWith(".dbf", Qt::CaseInsensitive))
        writeDbase(path, fields, rows);
    else
        writeParadox(path, fields, rows, keyed);
}

}  // namespace kelpo::old_files
