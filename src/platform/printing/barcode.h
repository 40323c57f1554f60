#pragma once

#include <QString>
#include <vector>

namespace kelpo {

/// A Code 39 symbol, measured in narrow bars.
struct Code39 {
    struct Bar {
        double start, width;
    };
    std::vector<Bar> bars;  ///< Empty when the text has a character that Code 39 lacks.
    double width = 0;

    /// The text may come framed by its start and stop asterisks.
    static Code39 of(QString text);
};

}  // namespace kelpo
