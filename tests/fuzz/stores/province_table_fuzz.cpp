// Reads arbitrary bytes as the province and city table, walks every province and city through
// the lookups, then refreshes the city codes with a closed map engine.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/stores/province_table.h"
#include "mapengine/map_engine.h"
#include "databuilder/province_table_writer.h"
#include "tests/fixtures/shared_data.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// A small table, one whose counts reach past its end, and mainland China's when the shared data
// is there.
fuzz::SeedList TableSeeds() {
    fixtures::ProvinceTableContent small;
    small.cities = {{101, u"Beijing"}, {102, u"Tangshan"}, {103, u"Datong"}};
    small.provinces = {{0, 1, u"Beijing"}, {1, 1, u"Hebei|HB"}, {2, 5, u"Shanxi"}};
    fixtures::ProvinceTableOptions oversized;
    oversized.cityCount = 9;
    fuzz::SeedList seeds = {fixtures::BuildProvinceTable(small),
                            fixtures::BuildProvinceTable(small, oversized)};
    if (fixtures::SharedDataPresent("china/provinces.csv")) {
        seeds.push_back(
            fixtures::BuildProvinceTable(fixtures::ChinaProvinceTable(fixtures::SharedData("china"))));
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(TableSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    CChinaProvTable table;
    if (!table.ReadFile(fuzz::InputFilePathUtf16().data())) {
        return 0;
    }
    for (int p = 0; p < table.GetProvCount(); ++p) {
        CChinaProvData* prov = table.GetProvData(static_cast<uint32_t>(p));
        table.GetProvData(prov->GetName());
        prov->IsMunicipalityUnderCG();
        CeList<int32_t> codes;
        prov->GetCities(codes);
        for (int32_t* code = codes.GetFirst(); code; code = codes.GetNext()) {
            table.FindProvItemIndexByCityCode(*code);
            prov->GetCityDataByCityCode(*code);
        }
        prov->GetCityData(static_cast<uint32_t>(prov->GetCityCount()));
    }
    CMapEngine closed;
    table.UpdateCityCode(&closed);
    table.FindProvItemIndexByCityCode(0);
    return 0;
}
