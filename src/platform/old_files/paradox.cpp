// Paradox tables, through pxlib, read from memory. pxlib's own reading of the .mb memo files overruns its stack, so
// the memos are read here: each memo field ends in ten bytes that say where its text lies in the .mb file. Behind the
// data password, the .mb file is encrypted whole, 256 bytes at a time, each piece alike wherever it lies.

// pxlib's header does not say that it is C.
extern "C" {
#include <paradox.h>
// pxlib decrypts the blocks of a table behind a password with this, which its header leaves out.
void px_decrypt_db_block(unsigned char* source, unsigned char* target, unsigned long key, unsigned long size,
                         unsigned long block);
// And the memo files' pieces with this one.
void px_decrypt_mb_block(unsigned char* source, unsigned char* target, unsigned long key, unsigned long size);
}

#include <QtEndian>
#include <cstdio>

#include "platform/old_files/code_page.h"
#include "platform/old_files/old_table.h"

namespace kelpo::old_files {
namespace {

/// pxlib's own words are not the program's, and say less than the checks here: each call's result says that it
/// failed, and the reader says why in its own words.
void ignoreError(pxdoc_t*, int, const char*, void*) {}

/// A file in memory, as pxlib wants to read it.
struct MemoryFile {
    explicit MemoryFile(const QByteArray& bytes)
        : bytes(bytes),
          // Only read, so the bytes are not copied.
          file(bytes.isEmpty()
                   ? nullptr
                   : fmemopen(const_cast<char*>(this->bytes.constData()), size_t(this->bytes.size()), "rb")) {}
    ~MemoryFile() {
        if (file) std::fclose(file);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    QByteArray bytes;
    FILE* file;
};

/// Why pxlib should not be given the file, or empty: it trusts the header and the chain of data blocks, loops for ever
/// on a chain that comes back on itself, and finds out only at the missing record that the header counts more records
/// than the blocks hold.
QString blocksFault(const QByteArray& table) {
    const auto word = [&](int at) { return qFromLittleEndian<quint16>(table.constData() + at); };
    if (table.size() < 0x78 || (table[4] != 0 && table[4] != 2) ||
        !QList<int>{1, 2, 3, 4, 8, 16, 32}.contains(table[5]))
        return "no és una taula de Paradox";
    const qint64 header = word(2), block = qint64(table[5]) * 0x400, blocks = word(0x0C);
    if (header < 0x78 || header > table.size() || word(0) == 0) return "la capçalera està malmesa";
    if (header + blocks * block > table.size()) return "és incomplet: hi falten blocs de registres";
    // A table behind the data password has its blocks encrypted, their links included.
    const quint32 key = qFromLittleEndian<quint32>(table.constData() + (uchar(table[0x39]) >= 5 ? 0x5C : 0x25));
    QByteArray plain(block, '\0');
    QSet<int> seen;
    qint64 records = 0;
    for (int next = word(0x0E); next != 0;) {
        if (next > blocks || seen.contains(next)) return "la cadena de blocs de registres està malmesa";
        seen.insert(next);
        const char* start = table.constData() + header + (next - 1) * block;
        if (key) {
            px_decrypt_db_block(reinterpret_cast<uchar*>(const_cast<char*>(start)),
                                reinterpret_cast<uchar*>(plain.data()), key, block, next);
            start = plain.constData();
        }
        next = qFromLittleEndian<quint16>(start);
        // The offset of the block's last record; an empty block has it one record below the first.
        if (const qint16 last = qFromLittleEndian<qint16>(start + 4); last >= 0) records += last / word(0) + 1;
    }
    if (const quint32 counted = qFromLittleEndian<quint32>(table.constData() + 6); counted > records)
        return QString("la capçalera diu que té %1 registres, però els blocs només en tenen %2")
            .arg(counted)
            .arg(records);
    return {};
}

/// The memo file of a table behind the data password, in the clear. A piece cut short at its end is no memo's.
QByteArray decryptedMemos(const QByteArray& memos, unsigned long key) {
    constexpr qsizetype piece = 256;
    QByteArray plain(memos.size() / piece * piece, '\0');
    if (!plain.isEmpty())
        px_decrypt_mb_block(reinterpret_cast<uchar*>(const_cast<char*>(memos.constData())),
                            reinterpret_cast<uchar*>(plain.data()), key, size_t(plain.size()));
    return plain;
}

/// Whether a field is as long as its type: pxlib copies a value's bytes into a variable of the type, however long
/// the header says that the field is, and a memo's last ten bytes say where its text is.
bool hasItsTypesLength(const pxfield_t& field) {
    switch (field.px_ftype) {
        case pxfAlpha: return field.px_flen > 0;
        case pxfDate:
        case pxfLong:
        case pxfAutoInc:
        case pxfTime: return field.px_flen == 4;
        case pxfShort: return field.px_flen == 2;
        case pxfCurrency:
        case pxfNumber:
        case pxfTimestamp: return field.px_flen == 8;
        case pxfBCD: return field.px_flen == 17;
        case pxfLogical: return field.px_flen == 1;
        default: return field.px_flen >= 10;
    }
}

/// Days from 1 January of year 1, which day 1 is.
QDate dayOf(long days) {
    return QDate(1, 1, 1).addDays(days - 1);
}

class ParadoxTable : public OldTable {
public:
    ParadoxTable(const QString& name, const QByteArray& table, const QByteArray& memos)
        : table_(table), memos_(memos), document_(PX_new3(ignoreError, nullptr, nullptr, nullptr, nullptr), PX_delete) {
        name_ = name;
        if (!document_) throw damaged(name, "no hi ha prou memòria");
        if (const QString fault = blocksFault(table); !fault.isEmpty()) throw damaged(name, fault);
        if (!table_.file || PX_open_fp(document_.get(), table_.file) < 0) {
            // pxlib has freed part of the document already, and would free it again.
            (void)document_.release();
            throw damaged(name, "no és una taula de Paradox o està malmès");
        }
        const pxhead_t& head = *document_->px_head;
        if (head.px_numfields <= 0 || head.px_recordsize <= 0)
            throw damaged(name, "la capçalera no correspon als registres");
        codePage_.emplace(head.px_doscodepage > 0 ? head.px_doscodepage : 1252);
        if (head.px_encryption != 0) memos_ = decryptedMemos(memos, head.px_encryption);

        int offset = 0;
        for (int i = 0; i < head.px_numfields; ++i) {
            const pxfield_t& field = head.px_fields[i];
            if (!hasItsTypesLength(field)) throw damaged(name, "la capçalera no correspon als registres");
            fields_.push_back(column(codePage_->decode(field.px_fname ? field.px_fname : ""), field));
            offsets_.push_back(offset);
            offset += field.px_flen;
        }
        if (offset != head.px_recordsize) throw damaged(name, "la capçalera no correspon als registres");
        checkFieldNames();
        key_ = head.px_primarykeyfields == 1 ? 0 : -1;
        rowCount_ = std::max(0, head.px_numrecords);
        record_.resize(head.px_recordsize);
    }

    bool next(std::vector<db::Value>& row) override {
        if (current_ >= rowCount_) return false;
        if (!PX_get_record(document_.get(), current_++, record_.data()))
            throw damaged(name_, QString("el registre %1 no hi és o està malmès").arg(current_));
        const pxhead_t& head = *document_->px_head;
        row.assign(fields_.size(), {});
        rowFault_.clear();
        for (int i = 0; i < head.px_numfields; ++i) {
            fault_ = "el valor està malmès";
            if (!value(head.px_fields[i], record_.data() + offsets_[i], row[i]))
                rowFault_ = QString("el camp «%1»: %2").arg(fields_[i].name, fault_);
        }
        return true;
    }

private:
    db::ColumnDef column(const QString& name, const pxfield_t& field) const {
        switch (field.px_ftype) {
            case pxfAlpha: return {name, db::Type::Text, field.px_flen};
            case pxfDate: return {name, db::Type::Date};
            case pxfShort:
            case pxfLong: return {name, db::Type::Integer};
            case pxfAutoInc: return {name, db::Type::Integer, 0, true};
            case pxfCurrency:
            case pxfNumber:
            case pxfBCD: return {name, db::Type::Number};
            case pxfLogical: return {name, db::Type::Flag};
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb: return {name, db::Type::Text, 0};
            case pxfTime: return {name, db::Type::Time};
            // A moment: the day and the time as text, since no column of ours holds both.
            case pxfTimestamp: return {name, db::Type::Text, 19};
            default:
                throw damaged(
                    name_,
                    QString("el camp «%1» és d'un tipus (%2) que no es pot llegir").arg(name).arg(int(field.px_ftype)));
        }
    }

    /// False when the field cannot be read; it is then left blank.
    bool value(const pxfield_t& field, char* data, db::Value& value) {
        pxdoc_t* document = document_.get();
        const int length = field.px_flen;
        const auto freed = [document](char* text) {
            QByteArray bytes(text);
            document->free(document, text);
            return bytes;
        };
        // pxlib reads an empty number or date as the lowest one.
        if (field.px_ftype != pxfAlpha && field.px_ftype != pxfMemoBLOb && field.px_ftype != pxfFmtMemoBLOb &&
            std::all_of(data, data + length, [](char byte) { return byte == 0; }))
            return true;
        switch (field.px_ftype) {
            case pxfAlpha: {
                char* text = nullptr;
                const int read = PX_get_data_alpha(document, data, length, &text);
                if (read > 0) value = codePage_->decode(freed(text).toStdString());
                return read >= 0;
            }
            case pxfDate:
            case pxfLong:
            case pxfAutoInc:
            case pxfTime: {
                long number = 0;
                const int read = PX_get_data_long(document, data, length, &number);
                if (read <= 0) return read == 0;
                if (field.px_ftype == pxfDate)
                    value = dayOf(number);
                else if (field.px_ftype == pxfTime)
                    value = QTime::fromMSecsSinceStartOfDay(int(number % 86'400'000));
                else
                    value = qint64(number);
                return true;
            }
            case pxfShort: {
                short number = 0;
                const int read = PX_get_data_short(document, data, length, &number);
                if (read > 0) value = number;
                return read >= 0;
            }
            case pxfCurrency:
            case pxfNumber:
            case pxfTimestamp: {
                double number = 0;
                const int read = PX_get_data_double(document, data, length, &number);
                if (read <= 0) return read == 0;
                if (field.px_ftype != pxfTimestamp) {
                    value = number;
                } else {
                    const auto milliseconds = qint64(number);
                    const QDate day = dayOf(long(milliseconds / 86'400'000));
                    const QTime time = QTime::fromMSecsSinceStartOfDay(int(milliseconds % 86'400'000));
                    value = day.toString("yyyy-MM-dd") + ' ' + time.toString("hh:mm:ss");
                }
                return true;
            }
            case pxfBCD: {
                char* text = nullptr;
                const int read = PX_get_data_bcd(document, reinterpret_cast<unsigned char*>(data), field.px_fdc, &text);
                if (read > 0) value = freed(text).toDouble();
                return read >= 0;
            }
            case pxfLogical: {
                char flag = 0;
                const int read = PX_get_data_byte(document, data, length, &flag);
                if (read > 0) value = flag != 0;
                return read >= 0;
            }
            default: {
                const std::optional<std::string_view> text = memo(data, length);
                if (text && !text->empty()) value = codePage_->decode(*text);
                return bool(text);
            }
        }
    }

    /// The text of a memo field, or nothing when the .mb file does not hold it.
    std::optional<std::string_view> memo(const char* data, int length) {
        const int inside = length - 10;
        const auto at = qFromLittleEndian<quint32>(data + inside);
        const auto size = qint64(qFromLittleEndian<quint32>(data + inside + 4));
        if (size <= inside) return std::string_view(data, size_t(size));
        fault_ = "la nota no és a l'arxiu de notes (.mb)";
        const qint64 block = at & 0xFFFFFF00, entry = at & 0xFF, end = memos_.size();
        const char* memos = memos_.constData();
        if (block <= 0 || block + 12 > end) return {};
        if (entry == 0xFF) {
            // A block of its own: type, chunks, length, modification, then the text.
            if (memos[block] != 2 || qFromLittleEndian<quint32>(memos + block + 3) != size || block + 9 + size > end)
                return {};
            return std::string_view(memos + block + 9, size_t(size));
        }
        // A block shared by small memos, each with an entry of five bytes: where in sixteenths, and how long.
        const qint64 place = block + 12 + entry * 5;
        if (memos[block] != 3 || place + 5 > end) return {};
        const qint64 start = block + qint64(uchar(memos[place])) * 16;
        const qint64 stored = (qint64(uchar(memos[place + 1])) - 1) * 16 + uchar(memos[place + 4]);
        if (stored != size || start + size > end) return {};
        return std::string_view(memos + start, size_t(size));
    }

    MemoryFile table_;
    QByteArray memos_;
    /// Why the field under way cannot be read, when it cannot.
    QString fault_;
    std::unique_ptr<pxdoc_t, void (*)(pxdoc_t*)> document_;
    std::optional<CodePage> codePage_;
    std::vector<int> offsets_;
    std::vector<char> record_;
    int current_ = 0;
};

}  // namespace

std::unique_ptr<OldTable> readParadox(const QString& name, const QByteArray& table, const QByteArray& memos) {
    return std::make_unique<ParadoxTable>(name, table, memos);
}

}  // namespace kelpo::old_files
