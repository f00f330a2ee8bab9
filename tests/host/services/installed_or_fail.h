#pragma once
// For the tests that need what scripts/install-deps installs (espeak-ng, the Unicode readings, the
// Rime phrase table): elsewhere they skip when it is missing, but with CI=true, where every
// package is installed, a missing one fails the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace services_tests {

inline bool RunsInCi() {
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace services_tests

// Ends the test when what is missing: a failure under CI=true, else a skip.
#define SKIP_OR_FAIL_WITHOUT_INSTALLED(what)                                     \
    do {                                                                         \
        if (services_tests::RunsInCi()) {                                        \
            FAIL() << (what) << " is missing: scripts/install-deps installs it"; \
        }                                                                        \
        GTEST_SKIP() << (what) << " is missing";                                 \
    } while (0)
