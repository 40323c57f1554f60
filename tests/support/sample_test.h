#pragma once

#include "programs/setup/sample.h"
#include "support/program_test.h"

namespace kelpo::test {

/// Like ProgramTest, on the small sample library. Its card and register numbers are taken, so rows that a test adds
/// need numbers of their own.
class SampleTest : public ProgramTest {
protected:
    SampleTest() : ProgramTest([] { addSample(SampleSize::Small); }) {}
};

}  // namespace kelpo::test
