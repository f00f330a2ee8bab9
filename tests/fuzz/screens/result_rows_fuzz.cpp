// What the result screens make of a keyword result file and a language string: the title (the
// string as a pattern with the header's keyword, and with the name of the header's road) and the
// texts of every row the lists would draw, for point-of-interest and road rows. The input is the
// length of the language string in units (one byte), the string (UTF-16, any units), then the
// result file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "screens/find/find_result_pool.h"
#include "screens/find/result_row_parts.h"
#include "screens/screen_text_pattern.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

constexpr int kMostRows = 200;
constexpr int kTitleUnits = 64;

std::string Bytes(const void* data, size_t size) {
    return std::string(static_cast<const char*>(data), size);
}

std::string Pattern(const std::u16string& text) {
    return std::string(1, static_cast<char>(text.size())) + Bytes(text.data(), 2 * text.size());
}

// A file of records whose names fill their fields without a terminator.
std::string ResultFile(int records) {
    std::string bytes("\x01\x55\x00\x00", 4);
    SFindResultStrHead head;
    std::memset(&head, 0x41, sizeof head);
    bytes += Bytes(&head, sizeof head);
    for (int i = 0; i < records; ++i) {
        SGisObject record;
        std::memset(&record, i % 2 ? 0x7C : 0x42, sizeof record);
        record.distance = i * 997 - 5000;
        bytes += Bytes(&record, sizeof record);
    }
    return bytes;
}

fuzz::SeedList RowSeeds() {
    return {Pattern(u"“%s”的搜索结果") + ResultFile(3), Pattern(u"%s%s%n%d") + ResultFile(70),
            Pattern(std::u16string(255, u'中')) + ResultFile(1), Pattern(u"\xD800%s\xDFFF") + ResultFile(0),
            std::string(1, '\0')};
}

void CheckTerminated(const unsigned short* text, int units) {
    for (int i = 0; i < units; ++i) {
        if (text[i] == 0) {
            return;
        }
    }
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(RowSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const size_t units = data[0];
    if (size < 1 + 2 * units) {
        return 0;
    }
    std::vector<unsigned short> pattern(units + 1, 0);
    std::memcpy(pattern.data(), data + 1, 2 * units);
    if (!fuzz::WriteInputFile(data + 1 + 2 * units, size - 1 - 2 * units)) {
        return 0;
    }
    std::vector<unsigned short> path = fuzz::InputFilePathUtf16();
    CFindResultPool pool;
    if (pool.CreatePool(5, 12, path.data()) != 1) {
        return 0;
    }
    SFindResultStrHead head = pool.GetHeader();
    head.keyword[SFindResultStrHead::kKeywordUnits - 1] = 0;
    unsigned short title[kTitleUnits];
    FillTextPattern(pattern.data(), {head.keyword}, title, kTitleUnits);
    CheckTerminated(title, kTitleUnits);
    const SGisObject road = TerminatedRecord(head.road);
    unsigned short name[kTitleUnits];
    FirstNameField(road.name, name, kTitleUnits);
    FillTextPattern(pattern.data(), {name, head.keyword}, title, kTitleUnits);
    CheckTerminated(title, kTitleUnits);
    const int rows = pool.GetRecordCount() < kMostRows ? pool.GetRecordCount() : kMostRows;
    for (int row = 0; row < rows; ++row) {
        const SGisObject* found = pool.GetResult(row);
        if (!found) {
            __builtin_trap();
        }
        const SGisObject record = TerminatedRecord(*found);
        for (const SResultRowTexts& texts : {PoiRowTexts(record, nullptr), RoadRowTexts(record, nullptr)}) {
            CheckTerminated(texts.name, kRowTextUnits);
            CheckTerminated(texts.area, 2 * kRowTextUnits);
            CheckTerminated(texts.distance, kRowTextUnits);
        }
    }
    pool.ClosePool();
    return 0;
}
