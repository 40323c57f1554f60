#include "circulation/rules/consultations.h"

#include "platform/system/clock.h"
#include "schema/schema.h"

namespace kelpo {

void recordConsultation(const QString& number) {
    db::transaction([&] {
        if (!queueOf(number).empty())
            throw Refusal("Aquest document no es pot anotar com a consultat per que està actualment en PRÉSTEC!!");
        db::insert("Prestecs.db", {{"nregistre", number},
                                   {"dni", anonymousReader},
                                   {"dataconsulta", today()},
                                   {"retornat", "Si"},
                                   {"d_retornat", today()}});
    });
}

}  // namespace kelpo
