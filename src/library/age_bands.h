#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kelpo {

/// The categories that go by age, as they were when it was made.
class AgeBands {
public:
    AgeBands();

    /// The category for the age that someone born then has today; empty when no band covers it.
    QString categoryFor(QDate birth) const;
    /// The category that reaches the highest age, which nobody outgrows.
    QString oldest() const;

private:
    struct Band {
        QString category;
        int youngest, oldest;
    };
    std::vector<Band> bands_;
    QDate today_;
};

}  // namespace kelpo
