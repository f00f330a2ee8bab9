// Loads arbitrary bytes as the travel book's entry list and description file from the travel book
// folder of a scratch data root (no map open: every line is an entry of city 0), then runs every
// search and reads every entry's description and province.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/stores/travel_book.h"
#include "app/core/wendax_core_data.h"
#include "foundation/block_cache.h"
#include "foundation/math_tables.h"
#include "databuilder/province_table_writer.h"
#include "databuilder/travel_book_writer.h"
#include "tests/fixtures/wide_text.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// The input: a u16 length n, the entry list's n bytes, then the description file.
std::string Seed(const std::string& list, const std::string& descriptions) {
    std::string seed(2, '\0');
    // Low byte first, matching how the target reads it: a list of 300 bytes gives 0x2C, 0x01. The
    // list must stay under 65536 bytes, or the upper bits of its size are lost.
    seed[0] = static_cast<char>(list.size() & 0xFF);
    seed[1] = static_cast<char>(list.size() >> 8);
    return seed + list + descriptions;
}

fuzz::SeedList BookSeeds() {
    fixtures::TravelBookEntry palace{70001,    u"Palace",     u"Beijing", 116397000,
                                     39916000, u"4 Jingshan", u"010"};
    fixtures::TravelBookEntry port{2, u"Port", u"Tianjin", 117200000, 39100000, u"", u"022"};
    const std::string list = fixtures::BuildTravelBookList(
        {u"No\tNumber\tScenery", fixtures::TravelBookLine(palace), fixtures::TravelBookLine(port)});
    return {Seed(list, fixtures::BuildTravelBookDescriptions({{u"palace text", {}}, {u"port", 0xFFFFFFFFu}})),
            Seed(list, "")};
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// opened straight afterwards. Truncating keeps the tail of a longer earlier input out of a shorter
// one. A failed write goes unreported.
void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

CWendaxCoreData& CoreData() {
    // Built on the first call and kept for the whole process, so its cost is not paid per input.
    // The maths and file system set-up run before the core data is constructed.
    static CWendaxCoreData* data = [] {
        MMathInit();
        MFileSystemInit(0x200000);
        auto* made = new CWendaxCoreData(fixtures::WideText(fuzz::Folder().File("").c_str()));
        std::filesystem::create_directories(fuzz::Folder().File("TravelBook"));
        fixtures::ProvinceTableContent table;
        // City 0 is the only city, the one every entry gets without a map, so province lookups
        // have something to find. The table is written after the constructor has run and serves
        // only later reads.
        table.cities = {{0, u"Beijing"}};
        table.provinces = {{0, 1, u"North"}};
        const std::string bytes = fixtures::BuildProvinceTable(table);
        WriteFile(fuzz::Folder().File("Organic/ChProCt3.tlb"), reinterpret_cast<const uint8_t*>(bytes.data()),
                  bytes.size());
        return made;
    }();
    return *data;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(BookSeeds);
    // Set before the first input, as the book is used with this global in place. Seed building
    // runs earlier and cannot count on it.
    g_pCoreData = &CoreData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without both length bytes, size - 2 below would wrap around to a huge value.
    if (size < 2) {
        return 0;
    }
    // The stated length is capped by what is there. With ten bytes starting 05 00, the list gets
    // five and the descriptions three; starting FF FF, the list gets all eight and the description
    // file is empty.
    const size_t listBytes = std::min<size_t>(size - 2, data[0] | data[1] << 8);
    WriteFile(fuzz::Folder().File("TravelBook/travelbook.tlb"), data + 2, listBytes);
    WriteFile(fuzz::Folder().File("TravelBook/TravelBookPOI.tlb"), data + 2 + listBytes,
              size - 2 - listBytes);
    // Created for each input, after both files are in place, so no entries carry over from the
    // previous one.
    CTravelBook book(nullptr);
    CeList<int32_t> distances;
    book.FindByDistance({116400000, 39900000}, 0, 200000, distances);
    book.FindByProvName(fixtures::WideText("No"));
    book.FindByCityName(fixtures::WideText("Beijing"));
    CTravelBook::ResultList* all = book.FindBySceneryName(fixtures::WideText(""));
    for (STravelBookItem** item = all->GetFirst(); item; item = all->GetNext()) {
        // Starts as null so that delete[] does nothing if no text is handed over. A text that is
        // handed over belongs to the caller.
        unsigned short* text = nullptr;
        (*item)->GetDescriptionString(&text);
        delete[] text;
        (*item)->GetProvName();
    }
    return 0;
}
