#include "catalogue/photographs.h"

#include <QFileInfo>

#include "library/settings.h"
#include "platform/forms/dialogs.h"
#include "platform/system/files.h"

namespace kelpo {
namespace {

struct PhotographFile {
    QString column, temporary, target, noted;
};

bool copied(const PhotographFile& file) try {
    writeFile(file.target, readFile(inApplicationFolder(file.temporary)));
    return true;
} catch (const Error&) {
    return false;
}

}  // namespace

void storePhotograph(const CapturedPhotograph& photograph, const QString& number) {
    const QString name = photograph.nom_imatge_automatic ? number : photograph.nom_imatge + ".jpg";
    // The series of an automatic name is typed on the card, so it is checked like a typed name.
    if (name.contains('/') || name.contains('\\') || name.contains(':')) return warn("El nom de l'arxiu no és vàlid.");
    const auto in = [&](const QString& folder) -> QString { return folder + '\\' + name; };
    // The card names the provisional folder of the high resolution, although the file goes to the definitive one.
    const PhotographFile files[] = {
        {"p_foto_br", "\\Auxiliar\\Imatge_temporal_BR.jpg", in(photograph.carpeta_br), in(photograph.carpeta_br)},
        {"p_foto_ar", "\\Auxiliar\\Imatge_temporal_AR.jpg", in(photograph.carpeta_ar_definitiva),
         in(photograph.carpeta_ar_provisional)}};

    const auto exists = [](const PhotographFile& file) { return QFileInfo::exists(resolvePath(file.target)); };
    if (std::ranges::any_of(files, exists) &&
        !confirm("Ja existeix un fitxer amb aquest nom. El voleu substituir?", No))
        return;
    for (const PhotographFile& file : files) {
        if (copied(file)) {
            db::execute("UPDATE 'Documents.db' SET " + file.column + "=:path WHERE nregistre=:nregistre",
                        {{"path", file.noted}, {"nregistre", number}});
        } else {
            warn("No s'ha pogut desar la imatge: " + file.target);
        }
    }
}

}  // namespace kelpo
