// Opens arbitrary bytes as a search result file of every kind, reads its header and pages through
// its records, then runs the list operations that read result files (reordering by name and the
// areas of a list) on it. Records read back must come with terminated texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/search/find_result_writing.h"
#include "app/search/find_searches.h"
#include "app/search/search_result_file.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr int kPage = 8;

std::string Bytes(const void* data, size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

// A result file of kind 21761 with n records named by a letter each, the last one unterminated.
std::string ResultFileBytes(int n, uint16_t areaCount) {
    std::string bytes("\x01\x55\x00\x00", 4);
    SFindResultStrHead head;
    std::memset(&head, 0, sizeof(head));
    head.filter.Reset();
    head.filter.areaCount = areaCount;
    std::memset(head.keyword, 'K', sizeof(head.keyword));
    bytes += Bytes(&head, sizeof(head));
    for (int i = 0; i < n; ++i) {
        SGisObject record;
        std::memset(&record, 0, sizeof(record));
        record.name[0] = static_cast<unsigned short>('Z' - i);
        record.city = static_cast<uint16_t>(i % 3);
        if (i == n - 1) {
            for (unsigned short& unit : record.name) {
                unit = 'A';
            }
        }
        bytes += Bytes(&record, sizeof(record));
    }
    return bytes;
}

fuzz::SeedList ResultFileSeeds() {
    SAdmArea area{2, -1};
    return fuzz::SeedList{
        ResultFileBytes(3, 0),
        ResultFileBytes(2, 0xFFFF),
        ResultFileBytes(1, 0).substr(0, 1000),
        std::string("\x00\x57\x00\x00", 4) + Bytes(&area, sizeof(area)) + Bytes(&area, sizeof(area)),
        std::string("\x00\x55\x00\x00", 4) + std::string(12 + 24, '\x7F'),
        std::string("\x00\x56\x00\x00", 4) + std::string(312 + 596, 'x'),
        std::string("\x50\x56\x00\x00", 4) + std::string(568, 'y'),
    };
}

template <class File, class Record>
void PageThrough(const unsigned short* path) {
    File file;
    file.Open(path);
    Record page[kPage];
    for (int first = 0; first < file.GetRecordCount() && first < 64 * kPage; first += kPage) {
        file.ReadData(static_cast<uint32_t>(first), page, kPage);
    }
    file.CloseFile();  // the header goes back only to an open file
}

void CheckRecords(const unsigned short* path) {
    CIQ9FindResultStrJug file;
    file.Open(path);
    unsigned short keyword[SFindResultStrHead::kKeywordUnits + 1];
    StoredKeyword(file.m_Head, keyword);
    S_FINDQ9_FILTER all;
    all.Reset();
    IsSameAreaFilter(&file.m_Head.filter, &all);
    S_FINDQ9_RESULT area;
    ReadAllRecords(file, &area);
    for (uint16_t i = 0; i < area.count; ++i) {
        if (area.objects[i].name[SGisObject::kNameUnits - 1] != 0) {
            std::abort();
        }
    }
    file.CloseFile();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(ResultFileSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    const std::vector<unsigned short> input = fuzz::InputFilePathUtf16();
    std::vector<unsigned short> output = input;
    output.pop_back();
    for (char c : std::string(".out")) {
        output.push_back(static_cast<unsigned short>(c));
    }
    output.push_back(0);

    PageThrough<CIQ9FindResultStrJug, SGisObject>(input.data());
    PageThrough<CIQ9FindBroswerJug, SGisObject>(input.data());
    PageThrough<CIQ9FindBrswMyPOIJug, SGisObject>(input.data());
    PageThrough<CIQ9FindResultAreaJug, SAdmArea>(input.data());
    PageThrough<CIQ9FindResultcampyJug, SFindKWCandidateResult>(input.data());
    CheckRecords(input.data());
    FindQ9_SortResult(1, input.data(), output.data());
    FindQ9_AreaResult(input.data(), output.data());
    std::remove(std::string(output.begin(), output.end() - 1).c_str());
    return 0;
}
