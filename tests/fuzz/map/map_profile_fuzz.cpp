// Reads arbitrary bytes as a binary style profile (its title alone, then the whole file), then
// walks the zoom control over every scale of each of the three profiles read.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/block_cache.h"
#include "mapengine/style/map_profile.h"
#include "mapengine/style/profile_pharse.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"
#include "tests/fuzz/map/profile_seeds.h"
#include "tests/fuzz/map/profile_walk.h"

namespace {

// The sample text profile as all three records, saved with and without a title.
fuzz::SeedList BinarySeeds() {
    const std::string text = fuzz::Folder().Write("profile.ini", fuzz::SampleProfileText());
    auto reader = std::make_unique<CProfilePharse>();
    reader->ProfilePharse(fuzz::Utf16Path(text).data());
    auto profile = std::make_unique<CMMapProfile>();
    for (unsigned char n = 0; n < CMMapProfile::kProfileCount; ++n) {
        profile->SetProfile(n, &reader->m_profile);
    }
    fuzz::SeedList seeds;
    const std::string binary = fuzz::Folder().File("profile.mb6");
    const unsigned short title[] = {'D', 'a', 'y', 0};
    for (const unsigned short* saved : {title, static_cast<const unsigned short*>(nullptr)}) {
        profile->SaveMPB(fuzz::Utf16Path(binary).data(), saved);
        seeds.push_back(fixtures::ScratchDir::Read(binary));
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MFileSystemInit(0xA00000);  // the file reader reads through the block cache
    fuzz::WriteSeedsWhenAsked(BinarySeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    unsigned short title[CMMapProfile::kTitleUnits];
    GetProfileTitle(path.data(), title, CMMapProfile::kTitleUnits);
    static CMMapProfile* profile = new CMMapProfile;  // 72 KB of records: built once
    if (profile->LoadMPB(path.data()) == 1) {
        for (unsigned char n = 0; n < CMMapProfile::kProfileCount; ++n) {
            fuzz::WalkEveryScale(*profile->GetProfile(n));
        }
    }
    return 0;
}
