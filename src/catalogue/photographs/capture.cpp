#include "catalogue/photographs/capture.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>

#include "catalogue/numbering.h"
#include "library/session.h"
#include "library/settings.h"
#include "platform/database/database.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

constexpr int previewSize = 97;

Error unsaved(const QString& path) {
    return Error("No s'ha pogut desar la imatge: " + path);
}

Error notAPicture(const QString& path) {
    return Error("L'arxiu no és una imatge: " + path);
}

QImage scaledPreview(const QString& path) {
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()) reader.setScaledSize(size.scaled(previewSize, previewSize, Qt::KeepAspectRatio));
    QImage preview = reader.read();
    if (preview.isNull()) throw notAPicture(path);
    return preview;
}

QString sameFolder(const QString& folder) {
    return QDir(resolvePath(folder)).canonicalPath();
}

class Capture {
public:
    Capture(const CaptureRun& run, const std::function<void(const CapturedFile&)>& shown)
        : run_(run),
          shown_(shown),
          skipped_(sameFolder(run.destination)),
          recovers_(settings::recuperacio_nregistre()) {}

    void folder(const QString& path, const QString& below) {
        const QFileInfoList entries = QDir(path).entryInfoList(entriesOfAnyKind, QDir::Name | QDir::DirsFirst);
        for (const QFileInfo& entry : entries) {
            const QString inside = below + '/' + entry.fileName();
            if (!entry.isDir()) {
                file(entry.absoluteFilePath(), inside);
                ++count_.registered;
            } else if (run_.subfolders && entry.canonicalFilePath() == skipped_) {
                count_.skipped += filesBelow(entry.absoluteFilePath());
            } else if (run_.subfolders) {
                if (!run_.destination.isEmpty()) {
                    const QString copy = resolvePath(run_.destination) + inside;
                    if (!QDir().mkpath(copy)) throw unsaved(copy);
                }
                folder(entry.absoluteFilePath(), inside);
            }
        }
    }
    const CaptureCount& count() const { return count_; }

private:
    static constexpr QDir::Filters entriesOfAnyKind =
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

    static int filesBelow(const QString& path) {
        int files = 0;
        for (QDirIterator each(path, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
             each.hasNext(); each.next())
            ++files;
        return files;
    }

    void file(const QString& source, const QString& inside) {
        CapturedFile shown{source, scaledPreview(source), {}};
        if (shown_) shown_(shown);
        const QString local = run_.destination + inside;
        QString lowResolution = source;
        if (run_.lowResolution == LowResolution::Generate) {
            const QImage picture = QImageReader(source).read();
            if (picture.isNull()) throw notAPicture(source);
            QImageWriter writer(resolvePath(local), "jpeg");
            writer.setQuality(run_.quality);
            if (!writer.write(picture)) throw unsaved(local);
            lowResolution = local;
        } else if (run_.lowResolution == LowResolution::Copy) {
            const QString target = resolvePath(local);
            if (QFileInfo::exists(target) && !QFile::remove(target)) throw unsaved(local);
            if (!QFile::copy(source, target)) throw unsaved(local);
            lowResolution = local;
        }
        shown.number = db::transaction([&] { return store(source, local, lowResolution); });
        if (shown_) shown_(shown);
    }

    QString store(const QString& source, const QString& local, const QString& lowResolution) const {
        const int number = NumeracioAutomatica(run_.series, recovers_);
        const QString given = registerNumber(run_.series, QString::number(number));
        db::insert("Documents.db", {{"nregistre", given},
                                    {"titol", local},
                                    {"p_foto_ar", run_.keepsExternalPath ? source : QString()},
                                    {"serie", run_.series},
                                    {"dataalta", today()},
                                    {"disponibilitat", run_.availability},
                                    {"suport", run_.support},
                                    {"numero", number},
                                    {"revisio", run_.underReview},
                                    {"bibliotecari", librarianStamp()},
                                    {"p_foto_br", run_.keepsLocalPath ? lowResolution : QString()},
                                    {"signatura3", run_.shelf},
                                    {"no_esporga", run_.neverWeeded},
                                    {"autor", run_.author},
                                    {"colleccio", run_.collection}});
        return given;
    }

    const CaptureRun& run_;
    const std::function<void(const CapturedFile&)>& shown_;
    const QString skipped_;
    const bool recovers_;
    CaptureCount count_;
};

}  // namespace

void requireCapturable(const CaptureRun& run) {
    if (run.support.isEmpty() || run.series.isEmpty() || run.availability.isEmpty())
        throw Error("Els camps de l'apartat 3 són obligatoris");
    if (run.source.isEmpty()) throw Error("Cal triar la carpeta d'origen.");
    if (run.lowResolution == LowResolution::SamePath) return;
    if (run.destination.isEmpty()) throw Error("Cal triar la carpeta de destinació.");
    if (sameFolder(run.destination) == sameFolder(run.source))
        throw Error("La carpeta de destinació ha de ser diferent de la d'origen.");
}

CaptureCount capturePhotographs(const CaptureRun& run, const std::function<void(const CapturedFile&)>& shown) {
    requireCapturable(run);
    if (!QFileInfo(resolvePath(run.source)).isDir()) throw Error("No es troba la carpeta " + run.source);
    if (run.lowResolution != LowResolution::SamePath && !QDir().mkpath(resolvePath(run.destination)))
        throw unsaved(run.destination);
    Capture capture(run, shown);
    capture.folder(resolvePath(run.source), {});
    return capture.count();
}

std::vector<LostPhotograph> findLostPhotographs(
    const std::function<void(const QString& number, int done, int count)>& examining) {
    std::vector<LostPhotograph> lost;
    for (const QString& series : db::texts("SELECT serie FROM 'SuportSerie.db' WHERE suport='Fotografia'")) {
        const db::Records photographs =
            db::all("SELECT p_foto_br, nregistre FROM 'Documents.db' WHERE serie=:serie", {{"serie", series}});
        const int count = int(photographs.size());
        for (int done = 0; done < count; ++done) {
            const db::Record& photograph = photographs[done];
            const QString path = photograph["p_foto_br"].text();
            if (examining) examining(photograph["nregistre"].text(), done, count);
            if (path.isEmpty() || !QFileInfo::exists(resolvePath(path)))
                lost.push_back({photograph["nregistre"].text(), path});
        }
    }
    db::transaction([&] {
        for (const LostPhotograph& photograph : lost)
            db::execute("UPDATE 'Documents.db' SET revisio=:revisio WHERE nregistre=:nregistre",
                        {{"revisio", true}, {"nregistre", photograph.number}});
    });
    return lost;
}

}  // namespace kelpo
