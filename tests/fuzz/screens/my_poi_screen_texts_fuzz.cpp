// Opens arbitrary bytes as the favourite-place file through the store and reads every place as the
// favourite-place screens do: each text field (name, telephone, address, note, photo path) as a
// bounded copy, the shown name and category name, the photo test, the list in each of its orders;
// then reads the input's first bytes as a My-POI browse header, whose index must name a stored
// place only inside the store. Every text must end inside its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/stores/mypoi_ctrl.h"
#include "foundation/math_tables.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_edit_file.h"
#include "screens/favourites/my_poi_texts.h"
#include "tests/fixtures/mypoi_file_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using fixtures::BuildMyPOIFile;
using fixtures::MyPOIFixturePlace;

fuzz::SeedList Seeds() {
    const std::vector<MyPOIFixturePlace> places = {
        {121470000, 31230000, u"Home|Street 1", 7, 3, 0, 100}, {121471000, 31231000, u"Office", 8, 0, 2, 200},
        {121476000, 31236000, u"route", 60, 0, 0, 70},          {121477000, 31237000, u"locked", 1, 255, 9, 80}};
    const std::string whole = BuildMyPOIFile(places);
    return fuzz::SeedList{whole, BuildMyPOIFile({}), whole.substr(0, whole.size() - 7)};
}

void RequireTerminated(const unsigned short* text, int units) {
    for (int i = 0; i < units; ++i) {
        if (text[i] == 0) {
            return;
        }
    }
    std::abort();
}

void ReadAsTheScreens(const tagMYPOI_INFOQ3& record, const CMyPOICtrl& store) {
    for (EMyPOITextField field :
         {MYPOI_TEXT_NAME, MYPOI_TEXT_TELEPHONE, MYPOI_TEXT_ADDRESS, MYPOI_TEXT_NOTE, MYPOI_TEXT_PHOTO}) {
        unsigned short text[kMyPOINameUnits];
        ReadMyPOIText(record, field, text, kMyPOINameUnits);
        RequireTerminated(text, MyPOIFieldUnits(field));
    }
    unsigned short shown[kMyPOIShownUnits];
    ShownMyPOIName(record, shown);
    RequireTerminated(shown, kMyPOIShownUnits);
    ShownLayerName(store.GetLayer(RecordLayer(record)), shown);
    RequireTerminated(shown, kMyPOIShownUnits);
    HasMyPOIPhoto(record);
}

void SortInEveryOrder(const CMyPOICtrl& store) {
    std::vector<S_MYPOISET> elements;
    for (int i = 0; i < store.GetCount(); ++i) {
        elements.push_back({store.GetEntry(i), static_cast<uint32_t>(i * 7919 % 1000), static_cast<uint32_t>(i), nullptr});
    }
    if (elements.empty()) {
        return;
    }
    for (auto compare : {CUIFindListMyPOI::SortPOIbyRecIndex, CUIFindListMyPOI::SortPOIbyDistance,
                         CUIFindListMyPOI::SortPOIbyUsedTime, CUIFindListMyPOI::SortPOIbyLayerIndex,
                         &SortPOIbyLockIndex}) {
        std::qsort(elements.data(), elements.size(), sizeof(S_MYPOISET), compare);
    }
}

void ReadHeader(const uint8_t* data, size_t size, const CMyPOICtrl& store) {
    SFindMyPOIHead head{};
    std::memcpy(&head, data, std::min(size, sizeof(head)));
    const int index = StoredMyPOIIndex(head, &store);
    if (index < -1 || index >= store.GetCount() || (index >= 0 && index != head.index)) {
        std::abort();
    }
    ReadAsTheScreens(head.poi, store);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(Seeds);
    MMathInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    {
        CMyPOICtrl store;
        store.Create(fuzz::InputFilePathUtf16().data());
        for (int i = 0; i < store.GetCount(); ++i) {
            tagMYPOI_INFOQ3 record;
            if (store.GetItem(store.GetEntry(i), &record)) {
                ReadAsTheScreens(record, store);
            }
        }
        SortInEveryOrder(store);
        ReadHeader(data, size, store);
    }
    const std::string path = fuzz::InputFilePath();
    std::remove((path + ".bak").c_str());
    std::remove((path + ".tmp").c_str());
    return 0;
}
