#pragma once
// What the tests of the favourite-place screens share: their jobs and scenes, the store filled
// with the places a test names (with their time stamps, use counts and pins), the favourites file
// read whole, the My-POI browse file's header, and a fixture that starts every test on the
// start-up notice job of an 800 x 480 screen in the Chinese day set with an empty store, the
// list's order and filter at their defaults and the screens' statics at their start.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "app/search/find_function_app.h"
#include "app/stores/mypoi_ctrl.h"
#include "screens/favourites/find_list_my_poi.h"
#include "screens/favourites/my_poi_edit_file.h"
#include "screens/favourites/my_poi_list_layer.h"
#include "screens/favourites/my_poi_texts.h"
#include "tests/screens/find/find_screen_test_kit.h"

namespace screentest {

constexpr uint32_t kEditJob = 0x40050000;
constexpr uint32_t kListJob = 0x40060000;
constexpr uint32_t kLayerJob = 0x40080000;
constexpr uint32_t kSortJob = 0x40090000;
constexpr uint32_t kHomeListJob = 0x400A0000;
constexpr uint32_t kOfficeListJob = 0x400B0000;
constexpr uint32_t kBrowseMyPOIJob = 0x09040000;
constexpr int kListScene = 3064;
constexpr int kHomeListScene = 3066;
constexpr int kOfficeListScene = 3067;
constexpr int kEditScene = 3068;
constexpr int kLayerScene = 3069;
constexpr int kSortScene = 3070;
constexpr int kActionScene = 3090;
// Places in the Liechtenstein extract's area (micro-degrees).
constexpr int kVaduzX = 9521000;
constexpr int kVaduzY = 47141000;

// A place for the store.
struct SPlace {
    std::u16string name;
    int x = kVaduzX;
    int y = kVaduzY;
    unsigned char layer = 1;
    unsigned char lockIndex = 0;
    unsigned char useCount = 0;
    uint32_t timeStamp = 1000;
    std::u16string telephone;
    std::u16string address;
    std::u16string note;
};

// A place dx, dy micro-degrees from Vaduz's centre.
inline SPlace Place(const std::u16string& name, int dx, int dy, unsigned char layer = 1, unsigned char lockIndex = 0,
                    unsigned char useCount = 0, uint32_t timeStamp = 1000) {
    SPlace place;
    place.name = name;
    place.x = kVaduzX + dx;
    place.y = kVaduzY + dy;
    place.layer = layer;
    place.lockIndex = lockIndex;
    place.useCount = useCount;
    place.timeStamp = timeStamp;
    return place;
}

inline CMyPOICtrlDep& Store() {
    return g_pCoreData->m_MyPOICtrl;
}

inline std::u16string U16(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

inline const unsigned short* Units(const std::u16string& text) {
    return reinterpret_cast<const unsigned short*>(text.c_str());
}

// The record of a place as the store keeps it.
inline tagMYPOI_INFOQ3 RecordOf(const SPlace& place) {
    tagMYPOI_INFOQ3 record{};
    record.point = tagPOINT{place.x, place.y};
    WriteMyPOIText(record, MYPOI_TEXT_NAME, Units(place.name));
    WriteMyPOIText(record, MYPOI_TEXT_TELEPHONE, Units(place.telephone));
    WriteMyPOIText(record, MYPOI_TEXT_ADDRESS, Units(place.address));
    WriteMyPOIText(record, MYPOI_TEXT_NOTE, Units(place.note));
    RecordLayer(record) = place.layer;
    RecordLockIndex(record) = place.lockIndex;
    RecordUseCount(record) = place.useCount;
    SetRecordTimeStamp(record, place.timeStamp);
    return record;
}

// The store emptied, then the places in order, each stored whole with its fields.
inline void FillStore(const std::vector<SPlace>& places) {
    ASSERT_TRUE(Store().DeleteAll());
    for (const SPlace& place : places) {
        // Adding stamps the record with the time: its own fields are written afterwards.
        tagMYPOI_INFOQ3 added = RecordOf(place);
        ASSERT_TRUE(Store().AddNew(&added));
        const tagMYPOI_INFOQ3 record = RecordOf(place);
        ASSERT_TRUE(Store().Update(Store().GetCount() - 1, &record));
    }
}

// The record of the store's place at the index.
inline tagMYPOI_INFOQ3 StoredRecord(int index) {
    tagMYPOI_INFOQ3 record{};
    const tagMYPOI_INFO_Q3* entry = Store().GetEntry(index);
    EXPECT_TRUE(entry && Store().GetItem(entry, &record)) << index;
    return record;
}

inline std::string TextOf(const tagMYPOI_INFOQ3& record, EMyPOITextField field) {
    unsigned short text[kMyPOINameUnits];
    ReadMyPOIText(record, field, text, kMyPOINameUnits);
    return Utf8Text(text);
}

// The names of the store's places in store order.
inline std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Store().GetCount(); ++i) {
        names.push_back(TextOf(StoredRecord(i), MYPOI_TEXT_NAME));
    }
    return names;
}

inline std::string FavouritesPath() {
    unsigned short path[260] = {};
    g_pCoreData->GetCfgPath_POIFile(path);
    return Utf8Text(path);
}

// The favourites file as it is on disk.
inline std::string FavouritesFile() {
    std::ifstream in(FavouritesPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A place as the tests compare it: name, category, lock index, telephone.
inline std::string Described(const tagMYPOI_INFOQ3& record) {
    return TextOf(record, MYPOI_TEXT_NAME) + " / " + std::to_string(RecordLayer(record)) + " / " +
           std::to_string(RecordLockIndex(record)) + " / " + TextOf(record, MYPOI_TEXT_TELEPHONE);
}

// The places of the store in store order, each described.
inline std::vector<std::string> StoredPlaces() {
    std::vector<std::string> places;
    for (int i = 0; i < Store().GetCount(); ++i) {
        places.push_back(Described(StoredRecord(i)));
    }
    return places;
}

// The places of the favourites file on disk, in store order, as a fresh store reads a copy of it:
// described, or by name.
inline std::vector<std::string> PlacesOnDisk(bool namesOnly = false) {
    const std::string copy = FavouritesPath() + ".copy";
    std::filesystem::copy_file(FavouritesPath(), copy, std::filesystem::copy_options::overwrite_existing);
    const std::u16string wide(copy.begin(), copy.end());
    CMyPOICtrl store;
    std::vector<std::string> places;
    if (store.Create(Units(wide))) {
        for (int i = 0; i < store.GetCount(); ++i) {
            tagMYPOI_INFOQ3 record{};
            EXPECT_TRUE(store.GetItem(store.GetEntry(i), &record));
            places.push_back(namesOnly ? TextOf(record, MYPOI_TEXT_NAME) : Described(record));
        }
    }
    store.Destroy();
    std::filesystem::remove(copy);
    std::filesystem::remove(copy + ".bak");
    return places;
}

inline std::vector<std::string> NamesOnDisk() {
    return PlacesOnDisk(true);
}

// The screen sizes and UI sets of the goldens, with the goldens' name endings.
struct SLook {
    int width;
    int height;
    const char* set;
    const char* ending;
};
constexpr SLook kLooks[] = {
    {800, 480, "000", "800x480_day"},      {800, 480, "zh-night", "800x480_night"},
    {800, 480, "en-day", "800x480_en"},    {480, 800, "000", "480x800_day"},
    {480, 800, "zh-night", "480x800_night"}, {480, 800, "en-day", "480x800_en"},
};

// The My-POI browse file's header as a screen left it.
inline SFindMyPOIHead EditHead() {
    CMyPOIEditFile file;
    return file.m_Head;
}

// The My-POI browse file's header: a record and the index of the place in the store.
inline void WriteEditHead(int index, const tagMYPOI_INFOQ3& record) {
    CMyPOIEditFile file;
    file.m_Head.poi = record;
    file.m_Head.index = index;
}

// The order and the category filter of the list in the configuration's general block.
inline void SetListOrder(int order, int filter = 0) {
    SWendaxCfg_General& general = g_pCoreData->m_SystemConfig.GetConfig().general;
    general.SetInt(CUIFindListMyPOI::kOrderOffset, order);
    general.SetInt(CUIFindListMyPOI::kFilterOffset, filter);
}

inline int ListOrder() {
    return g_pCoreData->m_SystemConfig.GetConfig().general.Int(CUIFindListMyPOI::kOrderOffset);
}

class FavouritesTest : public FindScreenTest {
protected:
    void SetUp() override {
        FindScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        FillStore({});
        WriteEditHead(-1, tagMYPOI_INFOQ3{});
        SetListOrder(0);
        CUIFindListMyPOI::ResetStatics();
        CUIMyPOIListLayer::ResetNotes();
    }
    // The look of the golden: the screen's size and UI set.
    void UseLook(const SLook& look) {
        session->UseScreen(look.width, look.height);
        session->UseUISet(look.set);
    }
    bool ActiveSoon(uint32_t job) {
        return session->FramesUntil([job] { return Jobs().m_nActiveJob == job; }, 30);
    }
};

}  // namespace screentest
