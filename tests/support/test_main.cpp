#include <gmock/gmock.h>

#include "support/desk.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto application = kelpo::test::offScreenApplication(argc, argv);
    return RUN_ALL_TESTS();
}
