// Opens arbitrary bytes as the favourite-place file through the store the application uses, reads
// every place back, looks places up, and makes the changes the screens make (add, raise a use
// count, delete, erase a layer), each of which rewrites the file from what was read. Every text
// read back must end inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/core/map_location_info.h"
#include "app/stores/mypoi_ctrl.h"
#include "foundation/math_tables.h"
#include "tests/fixtures/mypoi_file_writer.h"
#include "tests/fuzz/fuzz_input_file.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using fixtures::BuildMyPOIFile;
using fixtures::MyPOIFileOptions;
using fixtures::MyPOIFixturePlace;

fuzz::SeedList MyPOISeeds() {
    const std::vector<MyPOIFixturePlace> places = {
        {121470000, 31230000, u"Home", 7, 3, 0, 100},    {121471000, 31231000, u"Office", 8, 0, 2, 200},
        {121472000, 31232000, u"camera", 63, 0, 0, 300}, {121473000, 31233000, u"find", 62, 0, 0, 400},
        {121474000, 31234000, u"view", 61, 0, 0, 50},    {121475000, 31235000, u"node", 60, 0, 0, 60},
        {121476000, 31236000, u"route", 60, 0, 0, 70},   {121477000, 31237000, u"locked", 1, 255, 9, 80}};
    // The later seeds each spoil one thing: the whole file loses its last seven bytes, the
    // signature differs, or the count says 6001 while eight places follow.
    MyPOIFileOptions announced;
    announced.layerStatus = {{0, 7}, {7, 6}, {63, 7}};
    MyPOIFileOptions wrongSignature;
    wrongSignature.signature = "WDXNE_MYPOI_090513.Q2";
    MyPOIFileOptions tooMany;
    tooMany.count = 6001;
    const std::string whole = BuildMyPOIFile(places, announced);
    return fuzz::SeedList{whole, BuildMyPOIFile({}), whole.substr(0, whole.size() - 7),
                          BuildMyPOIFile(places, wrongSignature), BuildMyPOIFile(places, tooMany)};
}

// Only the last unit is examined, which is stricter than finding a zero somewhere: a text that
// ends early but leaves a non-zero last unit also aborts. The field must have at least one unit.
void RequireTerminated(const unsigned short* text, unsigned units) {
    if (text[units - 1] != 0) {
        std::abort();
    }
}

void ReadEveryPlace(CMyPOICtrl& store) {
    for (int i = 0; i < store.GetCount(); ++i) {
        tagMYPOI_INFOQ3 place;
        // The place is not initialised, so its texts may be examined only when GetItem reports
        // success.
        if (store.GetItem(store.GetEntry(i), &place)) {
            RequireTerminated(place.name, SMapLocationInfo::kNameUnits);
            RequireTerminated(place.telephone, SMapLocationInfo::kTelephoneUnits);
            RequireTerminated(place.address, SMapLocationInfo::kAddressUnits);
        }
        store.GetItemStatus(kMyPOILayerBitAnnounced, store.GetEntry(i));
    }
    // The pointer is used unchecked, so GetLayer must return a layer for every index below
    // kMyPOILayerCount, whatever the file held.
    for (unsigned layer = 0; layer < kMyPOILayerCount; ++layer) {
        RequireTerminated(store.GetLayer(static_cast<unsigned char>(layer))->name, kMyPOILayerNameUnits);
    }
}

void Change(CMyPOICtrlDep& store) {
    // Same x as the seed place "camera" and 100 units more in y (31232100 against 31232000), so
    // that the searches have a place close by when that seed is loaded.
    const tagPOINT near{121472000, 31232100};
    store.FindByDist(near, 300, kMyPOISpeedCameraLayer, 1);
    store.FindByDist(near, 200, kMyPOIAnyLayer, 1);
    // Zeroed first, so a record with only a position and a layer is added without stray stack
    // bytes in its other fields.
    tagMYPOI_INFOQ3 home{};
    home.point = near;
    RecordLayer(home) = kMyPOIHomeLayer;
    store.AddNew(&home);
    tagMYPOI_INFOQ3 find{};
    find.point = tagPOINT{1, 2};
    RecordLayer(find) = kMyPOIFindLayer;
    store.AddNew(&find);
    if (store.GetCount() > 0) {
        // A copy is handed to AddCount, so its argument does not lie inside the store's own list
        // while that list changes. Entry 0 is then fetched afresh for the erase.
        tagMYPOI_INFO_Q3 first = *store.GetEntry(0);
        store.AddCount(&first);
        store.ErasePOIsByLayer(store.GetEntry(0)->layer);
    }
    store.DeleteRecentAim(0u);
    // If the calls above emptied the store, the index here is -1, so Delete also meets a negative
    // index.
    store.Delete(store.GetCount() - 1);
    store.GetHomeItem();
    store.GetNewLockIndex();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsWhenAsked(MyPOISeeds);
    MMathInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::WriteInputFile(data, size)) {
        return 0;
    }
    {
        // The inner block ends the store's life before the files beside the input are removed. The
        // second ReadEveryPlace applies the same checks to what the changes left behind.
        CMyPOICtrlDep store;
        store.Create(fuzz::InputFilePathUtf16().data());
        ReadEveryPlace(store);
        Change(store);
        ReadEveryPlace(store);
    }
    const std::string path = fuzz::InputFilePath();
    // Both names derive from the input path, which the next input may share; leftovers would let
    // one input influence the next. Either file may be absent, so the results are ignored.
    std::remove((path + ".bak").c_str());
    std::remove((path + ".tmp").c_str());
    return 0;
}
