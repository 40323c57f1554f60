#pragma once

#include <QImage>
#include <functional>

namespace kelpo {

/// Where the low-resolution picture of a captured file comes from.
enum class LowResolution { SamePath, Generate, Copy };

/// A folder of pictures (a CD, a camera card) to be turned into photograph cards, all with the same data.
struct CaptureRun {
    QString source, destination;
    bool subfolders = true;
    bool keepsExternalPath = true;  ///< The source path becomes the high-resolution one.
    bool keepsLocalPath = true;     ///< The card names its low-resolution picture.
    LowResolution lowResolution = LowResolution::Generate;
    int quality = 75;  ///< Of a generated picture.
    QString support, series, availability;
    QString shelf, author, collection;
    bool underReview = true, neverWeeded = true;
};

/// Throws, with the reason, unless the run has all it needs.
void requireCapturable(const CaptureRun& run);

struct CapturedFile {
    QString path;
    QImage preview;  ///< Read scaled, to 97 pixels at most.
    QString number;  ///< Empty until its card is stored.
};

struct CaptureCount {
    int registered = 0;
    int skipped = 0;  ///< The files of the destination folder, when it lies inside the source: its own copies.
};

/// A card for every picture of the folder, and of its sub-folders if asked, depth first; each is stored on its own,
/// so that those before a failure stay. `shown` tells of each file before and after its card is stored.
CaptureCount capturePhotographs(const CaptureRun& run, const std::function<void(const CapturedFile&)>& shown = {});

struct LostPhotograph {
    QString number, path;
};

/// The photographs of the support "Fotografia" whose low-resolution file is missing, which it marks under review.
/// `examining` tells of each document, with its place among those of its series.
std::vector<LostPhotograph> findLostPhotographs(
    const std::function<void(const QString& number, int done, int count)>& examining = {});

}  // namespace kelpo
