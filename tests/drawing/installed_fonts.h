#pragma once
// Whether the fonts a test draws with are installed: the golden pictures were drawn with
// fonts-droid-fallback and fonts-wqy-microhei. Without them a test skips, but in CI (CI=true),
// where the install step must have brought them, it fails and names what is missing.
#include <string>
#include <vector>

#include "drawing/text/font_paths.h"
#include "tests/fixtures/required.h"

// Names the fonts of those paths that are not installed; empty when all are.
inline std::string MissingFonts(const std::vector<std::string>& paths) {
    const std::string missing = fixtures::MissingPaths(paths);
    return missing.empty() ? missing : "fonts not installed: " + missing;
}

// Ends the test (or its SetUp) when one of the fonts is missing: a failure in CI, else a skip.
#define REQUIRE_FONTS(...) REQUIRE_PRESENT(MissingFonts({__VA_ARGS__}))
// The fonts of the golden pictures.
#define REQUIRE_GOLDEN_FONTS() REQUIRE_FONTS(kMFTDebianDroidFont, kMFTDebianMicroHeiFont)
