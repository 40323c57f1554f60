#include "library/availability.h"

#include <algorithm>

namespace kelpo {
namespace {

struct Named {
    Availability availability;
    QString name;
};

/// In dictionary order.
const Named names[] = {{Availability::Withdrawn, "Baixa"},
                       {Availability::Weekend, "Cap de setmana"},
                       {Availability::ReadingRoom, "Consulta"},
                       {Availability::Loan, "Préstec"},
                       {Availability::ReducedLoan, "Préstec reduït"}};

}  // namespace

QString nameOf(Availability availability) {
    const auto* found = std::ranges::find(names, availability, &Named::availability);
    return found == std::end(names) ? QString() : found->name;
}

Availability availabilityNamed(const QString& name) {
    const auto* found = std::ranges::find_if(names, [&](const Named& each) { return name == each.name; });
    return found == std::end(names) ? Availability::Unknown : found->availability;
}

QStringList availabilityNames(std::initializer_list<Availability> leftOut) {
    QStringList offered;
    for (const auto& [availability, name] : names)
        if (std::ranges::find(leftOut, availability) == leftOut.end()) offered << name;
    return offered;
}

}  // namespace kelpo
