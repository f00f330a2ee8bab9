// Opens arbitrary bytes as the two files the keyboards read back: the next-character candidate
// file (its count and characters, at most 256) and the keyword state file, whose area pairs become
// the filter the pinyin keyboard opens its tables by. The candidate count stays within 256, the
// buffer past it empty, and a filter made from the stored pairs never holds more than 32.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "screens/find/find_q9_ime_input.h"
#include "screens/input/candidate_buf_handle.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

std::string Bytes(const void* data, size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

// A candidate file of n records whose characters count up from U+4E00.
std::string CandidateFile(int n) {
    std::string bytes("\x00\x55\x00\x00", 4);
    bytes += std::string(12, '\0');
    for (int i = 0; i < n; ++i) {
        const uint32_t record[3] = {static_cast<uint32_t>(i), 0x4E00u + static_cast<uint32_t>(i), 1};
        bytes += Bytes(record, sizeof record);
    }
    return bytes;
}

// A keyword state file whose filter says it holds count pairs.
std::string StateFile(uint16_t count) {
    std::string bytes("\x01\x55\x00\x00", 4);
    SFindResultStrHead head;
    std::memset(&head, 0, sizeof head);
    head.filter.Reset();
    head.filter.areas[0] = {0, 3};
    head.filter.areaCount = count;
    return bytes + Bytes(&head, sizeof head);
}

fuzz::SeedList KeywordInputSeeds() {
    return {CandidateFile(0), CandidateFile(5), CandidateFile(300), CandidateFile(20).substr(0, 90),
            StateFile(1),     StateFile(2),     StateFile(0xFFFF),  std::string("\x00\x55\x00", 3)};
}

void ReadCandidates(const unsigned short* path) {
    CCandidateBufHandle handle;
    const int count = handle.ReadCandidateCount(path);
    if (count < 0 || count > CCandidateBufHandle::kMaxCandidates) {
        __builtin_trap();
    }
    const unsigned short* buffer = handle.ReadCandidates(path);
    for (int i = count; i < CCandidateBufHandle::kMaxCandidates; ++i) {
        if (buffer[i] != 0) {
            __builtin_trap();
        }
    }
}

void ReadStateFilter(const unsigned short* path) {
    CIQ9FindResultStrJug file;
    file.Open(path);
    const S_FINDQ9_FILTER& stored = file.m_Head.filter;
    const S_FINDQ9_FILTER filter = MakeAreaFilter(stored.areas, UsableAreaCount(stored));
    if (UsableAreaCount(stored) > static_cast<int>(S_FINDQ9_FILTER::kAreas) ||
        filter.areaCount > S_FINDQ9_FILTER::kAreas) {
        __builtin_trap();
    }
    file.CloseFile();  // the header goes back only to an open file
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(KeywordInputSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    ReadCandidates(path.data());
    // The candidate file's header went back as it closed: the state file reads the input afresh.
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    ReadStateFilter(path.data());
    return 0;
}
