#pragma once

#include <map>

#include "platform/database/database.h"
#include "platform/rich_text/rtf.h"

namespace kelpo {

/// The placeholders of a template, in the order in which they are replaced.
enum class Tag {
    nom,
    nom2,
    cognoms,
    cognoms2,
    adreca1,
    adreca2,
    cp,
    poblacio,
    barres,
    categoria,
    maximdocs,
    avui,
    datarenova,
    totaldocs,
    paraula_clau,
    n_carnet,
    avisrsv,
    docs,
    dnaixement,
};

/// A caller's tag set with its values. A placeholder that is not in it stays as written.
using MergeValues = std::map<Tag, QString>;

enum class DocumentLayout { ReminderLetter, ReminderMail, Reservation };

/// A reader's row with its category's, which holds all that `readerValues` reads and the templates' paths.
db::Record readerWithCategory(const QString& dni);

/// The tags that every letter has: all but totaldocs, avisrsv, docs and dnaixement. Callers add to them or replace one.
MergeValues readerValues(const db::Record& reader);
/// Adds docs and totaldocs.
MergeValues withDocuments(MergeValues values, const db::Records& documents, DocumentLayout layout);

void CombinarPlantilla(QTextDocument& document, const MergeValues& values);

/// Reads the template at a stored path and merges it. Throws when it cannot be read.
RichText mergeTemplate(const QString& path, const MergeValues& values);

}  // namespace kelpo
