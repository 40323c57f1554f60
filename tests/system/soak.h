#pragma once

#include <QtGlobal>

/// The tests of faults are short and seeded. KELPO_SOAK=N runs them at N per cent of their full length instead, and
/// KELPO_SEED gives them another seed.
namespace kelpo::test {

inline int rounds(int usual, int full) {
    const int percent = qEnvironmentVariableIntValue("KELPO_SOAK");
    return percent > 0 ? full * percent / 100 : usual;
}

inline unsigned seed() {
    return qEnvironmentVariableIntValue("KELPO_SEED");
}

}  // namespace kelpo::test
