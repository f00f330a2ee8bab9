#pragma once
// Seeds of the style profile targets: the tests' sample profile in its INI text form, and the
// same profile saved in the binary form.
#include <string>

#include "tests/fixtures/map_profile_ini_writer.h"

namespace fuzz {

inline std::string SampleProfileText() {
    return fixtures::ProfileIniText(fixtures::SampleProfileSections());
}

}  // namespace fuzz
