// dBase III and IV tables, with their .dbt memos: a header, one descriptor per field, then fixed-width records.

#include <QBuffer>
#include <QtEndian>

#include "platform/old_files/code_page.h"
#include "platform/old_files/old_table.h"

namespace kelpo::old_files {
namespace {

/// The code page that the language driver byte of the header declares; Windows' own when it declares none.
int codePageOf(unsigned char driver) {
    switch (driver) {
        case 0x01: return 437;
        case 0x02: return 850;
        case 0x64: return 852;
        case 0x65: return 866;
        case 0x66: return 865;
        case 0x67: return 861;
        case 0xC8: return 1250;
        case 0xC9: return 1251;
        default: return 1252;
    }
}

struct Field {
    char kind;
    int offset, length, decimals;
};

class DbaseTable : public OldTable {
public:
    /// The table is read from its device as the rows go, a piece at a time.
    DbaseTable(const QString& name, std::unique_ptr<QIODevice> table, const QByteArray& memos)
        : table_(std::move(table)), memos_(memos) {
        name_ = name;
        const QByteArray start = table_->read(32);
        if (start.size() < 32) throw damaged(name, "és massa curt per ser una taula de dBase");
        const auto byte = [&](int at) { return uchar(start.at(at)); };
        if (!QList<uchar>{0x03, 0x04, 0x05, 0x83, 0x8B, 0x8E, 0x30, 0xF5}.contains(byte(0)))
            throw damaged(name, "no és una taula de dBase");
        codePage_.emplace(codePageOf(byte(29)));
        const qint64 records = qFromLittleEndian<quint32>(start.constData() + 4), size = table_->size();
        headerSize_ = qFromLittleEndian<quint16>(start.constData() + 8);
        recordSize_ = qFromLittleEndian<quint16>(start.constData() + 10);
        const QByteArray header = start + table_->read(std::max(0, headerSize_ - 32));

        int offset = 1;
        for (int at = 32; at + 32 <= headerSize_ && at < header.size() && uchar(header.at(at)) != 0x0D; at += 32) {
            if (at + 32 > header.size()) throw damaged(name, "la capçalera és incompleta");
            const char* descriptor = header.constData() + at;
            const QString field = codePage_->decode({descriptor, qstrnlen(descriptor, 11)});
            const Field each{descriptor[11], offset, uchar(descriptor[16]), uchar(descriptor[17])};
            fields_.push_back(column(field, each));
            layout_.push_back(each);
            offset += each.length;
        }
        if (fields_.empty()) throw damaged(name, "no té cap camp");
        checkFieldNames();
        if (offset != recordSize_ || headerSize_ > size) throw damaged(name, "la capçalera no correspon als registres");
        if (headerSize_ + records * recordSize_ > size) throw damaged(name, "és incomplet: hi falten registres");
        records_ = int(records);
        for (int record = 0; record < records_; ++record) rowCount_ += *recordAt(record) != '*';
        memoBlock_ = byte(0) == 0x8B && memos_.size() >= 22 ? qFromLittleEndian<quint16>(memos_.constData() + 20) : 0;
        if (memoBlock_ < 64) memoBlock_ = 512;
    }

    bool next(std::vector<db::Value>& row) override {
        // Deleted records stay in the file until it is packed; nobody sees them.
        while (current_ < records_ && *recordAt(current_) == '*') ++current_;
        if (current_ >= records_) return false;
        const char* record = recordAt(current_++);
        row.assign(fields_.size(), {});
        rowFault_.clear();
        for (size_t i = 0; i < layout_.size(); ++i) {
            const Field& field = layout_[i];
            try {
                row[i] = value(field, {record + field.offset, size_t(field.length)});
            } catch (const Error& error) {
                rowFault_ = QString("el camp «%1»: %2").arg(fields_[i].name, error.message());
            }
        }
        return true;
    }

private:
    db::ColumnDef column(const QString& name, const Field& field) const {
        switch (field.kind) {
            case 'C': return {name, db::Type::Text, field.length};
            case 'N':
                if (field.decimals == 0 && field.length <= 9) return {name, db::Type::Integer};
                return {name, db::Type::Number};
            case 'F': return {name, db::Type::Number};
            case 'L': return {name, db::Type::Flag};
            case 'D': return {name, db::Type::Date};
            case 'M': return {name, db::Type::Text, 0};
            case 'I': return {name, db::Type::Integer};
            default:
                throw damaged(name_, QString("el camp «%1» és d'un tipus (%2) que no es pot llegir")
                                         .arg(name, QChar::fromLatin1(field.kind)));
        }
    }

    db::Value value(const Field& field, std::string_view bytes) {
        const QString trimmed = QString::fromLatin1(bytes.data(), qsizetype(bytes.size())).trimmed();
        bool number = true;
        switch (field.kind) {
            case 'C': return codePage_->decode(bytes);
            case 'N':
            case 'F': {
                if (trimmed.isEmpty()) return {};
                const double read = trimmed.toDouble(&number);
                if (!number) throw Error(QString("«%1» no és cap nombre").arg(trimmed));
                if (fields_[&field - layout_.data()].type == db::Type::Integer) return qint64(read);
                return read;
            }
            case 'L':
                if (trimmed.isEmpty() || trimmed == "?") return {};
                return QString("TtYySs").contains(trimmed[0]);
            case 'D': {
                if (trimmed.isEmpty() || trimmed.count('0') == trimmed.size()) return {};
                const QDate date = QDate::fromString(trimmed, "yyyyMMdd");
                if (!date.isValid()) throw Error(QString("«%1» no és cap data").arg(trimmed));
                return date;
            }
            case 'I': return qint64(qFromLittleEndian<qint32>(bytes.data()));
            default: return memo(trimmed);
        }
    }

    /// A memo is a block number; dBase IV blocks say their length, dBase III ones end at a 0x1A.
    db::Value memo(const QString& block) {
        if (block.isEmpty()) return {};
        bool number = false;
        const qint64 index = block.toLongLong(&number);
        // Checked before it is multiplied, which a number of any size would overflow.
        if (!number || index <= 0 || index > (memos_.size() - 1) / memoBlock_)
            throw Error(QString("la nota %1 no és a l'arxiu de notes").arg(block));
        const qint64 at = index * memoBlock_;
        const char* start = memos_.constData() + at;
        qint64 length = memos_.size() - at;
        if (length >= 8 && uchar(start[0]) == 0xFF && uchar(start[1]) == 0xFF && start[2] == 0x08 && start[3] == 0) {
            const qint64 stored = qFromLittleEndian<quint32>(start + 4);
            if (stored < 8 || stored > length) throw Error(QString("la nota %1 és incompleta").arg(block));
            start += 8;
            length = stored - 8;
        } else if (const void* end = memchr(start, 0x1A, size_t(length))) {
            length = static_cast<const char*>(end) - start;
        }
        return codePage_->decode({start, size_t(length)});
    }

    /// A record, from the piece of the file that holds it: a megabyte's worth of records, read when first needed.
    const char* recordAt(int record) {
        if (record < first_ || record >= first_ + int(piece_.size() / recordSize_)) {
            const int count = std::min(records_ - record, std::max(1, (1 << 20) / recordSize_));
            if (!table_->seek(headerSize_ + qint64(record) * recordSize_)) throw damaged(name_, table_->errorString());
            piece_ = table_->read(qint64(count) * recordSize_);
            if (piece_.size() != qint64(count) * recordSize_) throw damaged(name_, "és incomplet: hi falten registres");
            first_ = record;
        }
        return piece_.constData() + qsizetype(record - first_) * recordSize_;
    }

    std::unique_ptr<QIODevice> table_;
    QByteArray memos_, piece_;
    std::optional<CodePage> codePage_;
    std::vector<Field> layout_;
    int headerSize_ = 0, recordSize_ = 0, records_ = 0, current_ = 0, first_ = 0, memoBlock_ = 512;
};

}  // namespace

std::unique_ptr<OldTable> readDbase(const QString& name, std::unique_ptr<QIODevice> table, const QByteArray& memos) {
    return std::make_unique<DbaseTable>(name, std::move(table), memos);
}

std::unique_ptr<OldTable> readDbase(const QString& name, const QByteArray& table, const QByteArray& memos) {
    auto bytes = std::make_unique<QBuffer>();
    bytes->setData(table);
    bytes->open(QIODevice::ReadOnly);
    return readDbase(name, std::move(bytes), memos);
}

}  // namespace kelpo::old_files
