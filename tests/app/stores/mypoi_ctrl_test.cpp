// The favourite-place store: its file written byte for byte, places merged by position, the
// one-place Home and Office layers, the four recent destinations, lock renumbering, damaged files
// kept as a backup before the reset, and every change replacing the file whole or not at all.
#include "app/stores/mypoi_ctrl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/core/wendax_core_data.h"
#include "foundation/math_tables.h"
#include "tests/fixtures/kill_during_save.h"
#include "databuilder/lang_resource_writer.h"
#include "tests/fixtures/mypoi_file_writer.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::BuildMyPOIFile;
using fixtures::MyPOIFileCount;
using fixtures::MyPOIFileOptions;
using fixtures::MyPOIFixturePlace;
using fixtures::MyPOIRecordByte;
using fixtures::MyPOIRecordU32;
using fixtures::Narrow;
using fixtures::ScratchDir;
using fixtures::WideText;

// These are byte offsets inside one 560-byte place record. The time takes the last four bytes, 556
// to 559, so the tests can check a record on disk without going through the store that wrote it.
constexpr unsigned kLayerAt = 552;
constexpr unsigned kUseCountAt = 553;
constexpr unsigned kLockAt = 554;
constexpr unsigned kTimeAt = 556;

// The store reads its time through FakeNow, so a test sets this just before a call to fix the time
// stamp that call writes.
long g_now = 1000;
long FakeNow() {
    return g_now;
}

// Widens a plain name into the record's 16-bit units. At most 63 are copied, and the zeroed record
// then supplies the terminator. Use count, lock index and time stay 0, so another value found
// later was put there by the store.
tagMYPOI_INFOQ3 Place(int32_t x, int32_t y, unsigned char layer, const char* name = "place") {
    tagMYPOI_INFOQ3 record{};
    record.point = tagPOINT{x, y};
    for (int i = 0; name[i] && i < 63; ++i) {
        record.name[i] = static_cast<unsigned char>(name[i]);
    }
    RecordLayer(record) = layer;
    return record;
}

// Each test gets its own scratch folder holding at most one store file. Stores are created inside
// the tests, not here, so that a test can close one and open a second on the same file.
class MyPOICtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        MMathInit();  // the distances' square roots
        // The clock is a global that tests move, so it goes back to its start before each one.
        g_now = 1000;
    }

    // Opens the store on the file (written first when bytes are given).
    int Open(CMyPOICtrl& store, const std::string* bytes = nullptr) {
        // With null the file on disk is left alone, which is how a reopened store reads what an
        // earlier one saved, and how a test starts with no file.
        if (bytes) {
            dir.Write("WDXPOIQ3.DAT", *bytes);
        }
        // The clock is set before Create, so that no step of opening runs on the real time.
        store.SetClock(FakeNow);
        return store.Create(WideText(path.c_str()));
    }
    // Reads the disk afresh on each call, so a check made through it sees what was saved and not
    // what the store holds in memory.
    std::string File() const { return ScratchDir::Read(path); }
    std::string Backup() const { return ScratchDir::Read(path + ".bak"); }

    // The layers in record order. One comparison of this list covers the number of places, their
    // order and their layers.
    std::vector<int> Layers(const CMyPOICtrl& store) const {
        std::vector<int> layers;
        for (int i = 0; i < store.GetCount(); ++i) {
            layers.push_back(store.GetEntry(i)->layer);
        }
        return layers;
    }

    ScratchDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path = dir.File("WDXPOIQ3.DAT");
};

TEST_F(MyPOICtrlTest, MissingFileIsCreatedWithSignatureDefaultLayersAndNoRecords) {
    CMyPOICtrlDep store;
    ASSERT_EQ(Open(store), 1);
    const std::string file = File();
    // 32 signature bytes, 64 layers of 50 bytes and 4 more bytes make 3236. Every later size check
    // adds 560 per place to this.
    ASSERT_EQ(file.size(), 3236u);
    EXPECT_EQ(file.substr(0, 32), std::string("WDXNE_MYPOI_090513.Q3") + std::string(11, '\0'));
    EXPECT_EQ(MyPOIFileCount(file), 0u);
    struct Expected {
        int layer, status, icon;
        const char* name;
    };
    // Layer 9 stands for a layer without a default: status 0, icon 0 and an empty name.
    for (const Expected& e :
         {Expected{0, 7, 0, "Undefined"}, Expected{4, 6, 2, "Favoirites"}, Expected{7, 6, 24, "Home"},
          Expected{8, 6, 25, "Office"}, Expected{60, 1, 15, "RouteNode"}, Expected{62, 1, 15, "Find"},
          Expected{63, 7, 20, "Speed Camera"}, Expected{9, 0, 0, ""}}) {
        // Layer 7, for example, starts at 32 + 350 = 382. Its first byte is the status, the second
        // the icon, and the other 48 hold a name of 24 units.
        const std::string layer = file.substr(32 + 50 * e.layer, 50);
        EXPECT_EQ(static_cast<unsigned char>(layer[0]), e.status) << e.layer;
        EXPECT_EQ(static_cast<unsigned char>(layer[1]), e.icon) << e.layer;
        std::string name;
        // Steps through 16-bit units up to the zero unit and keeps the low byte, which is enough
        // for these ASCII names.
        for (size_t i = 2; i + 1 < layer.size() && (layer[i] || layer[i + 1]); i += 2) {
            name += layer[i];
        }
        EXPECT_EQ(name, e.name) << e.layer;
    }
}

TEST_F(MyPOICtrlTest, DefaultLayerNamesComeFromTheLanguageStringsCutTo23Units) {
    // The global must be in place before the store is opened, because the default layers are named
    // while the missing file is being created.
    g_pCoreData = new CWendaxCoreData(WideText(dir.File("").c_str()));
    const std::string strings = dir.Write(
        "LangResource.bin",
        fixtures::BuildLangResource(
            {{40370, u"Unsorted"}, {41153, u"A home name far longer than the field"}, {40374, u"Cameras"}}));
    g_pCoreData->m_LangStringFile.Open(WideText(strings.c_str()));
    CMyPOICtrlDep store;
    Open(store);
    // The strings are gone before the names are checked, so the layers must hold their own copies.
    // Clearing the pointer keeps later tests from using a deleted object; they expect the built-in
    // names.
    delete g_pCoreData;
    g_pCoreData = nullptr;
    EXPECT_EQ(Narrow(store.GetLayer(0)->name), "Unsorted");
    // The cut falls after "longer " with its space, the 23rd unit. The 24th unit of the field is
    // left for the terminator.
    EXPECT_EQ(Narrow(store.GetLayer(kMyPOIHomeLayer)->name), "A home name far longer ");
    EXPECT_EQ(Narrow(store.GetLayer(kMyPOISpeedCameraLayer)->name), "Cameras");
    EXPECT_EQ(Narrow(store.GetLayer(kMyPOIOfficeLayer)->name), "Office") << "no string: the default stays";
    // A language string replaces the name only; status and icon keep their defaults.
    EXPECT_EQ(store.GetLayer(kMyPOISpeedCameraLayer)->status, 7);
    EXPECT_EQ(store.GetLayer(kMyPOIHomeLayer)->icon, 24);
}

TEST_F(MyPOICtrlTest, NewPlaceIsAppendedByteForByteAndReadBackAfterReopening) {
    {
        CMyPOICtrlDep store;
        Open(store);
        // Four different bytes, so a time stored in another byte order or one byte off would not
        // compare equal.
        g_now = 0x01020304;
        tagMYPOI_INFOQ3 home = Place(121470000, -31230000, kMyPOIHomeLayer, "Home sweet");
        home.rest[0] = 0x5A;  // screen data is kept as given
        ASSERT_EQ(store.AddNew(&home), 1);
    }
    const std::string file = File();
    ASSERT_EQ(file.size(), 3236u + 560u);
    EXPECT_EQ(MyPOIFileCount(file), 1u);
    EXPECT_EQ(MyPOIRecordU32(file, 0, 0), 121470000u);
    // A southern latitude is negative and is stored as its 32-bit two's complement.
    EXPECT_EQ(MyPOIRecordU32(file, 0, 4), static_cast<uint32_t>(-31230000));
    EXPECT_EQ(MyPOIRecordByte(file, 0, 8), 'H');
    // The high byte of the 16-bit 'H': names are written as two bytes per unit, low byte first.
    EXPECT_EQ(MyPOIRecordByte(file, 0, 9), 0);
    EXPECT_EQ(MyPOIRecordByte(file, 0, 296), 0x5A);
    EXPECT_EQ(MyPOIRecordByte(file, 0, kLayerAt), kMyPOIHomeLayer);
    // Place left the time at 0, so this value was stamped by AddNew from the clock.
    EXPECT_EQ(MyPOIRecordU32(file, 0, kTimeAt), 0x01020304u);

    CMyPOICtrlDep reopened;
    ASSERT_EQ(Open(reopened), 1);
    ASSERT_NE(reopened.GetHomeItem(), nullptr);
    EXPECT_EQ(reopened.GetOfficeItem(), nullptr);
    tagMYPOI_INFOQ3 read{};
    // The name is not checked on the entry itself: GetItem fills a whole record for it, with the
    // name and the screen data.
    ASSERT_EQ(reopened.GetItem(reopened.GetHomeItem(), &read), 1);
    EXPECT_EQ(Narrow(read.name), "Home sweet");
    EXPECT_EQ(RecordTimeStamp(read), 0x01020304u);
    EXPECT_EQ(read.rest[0], 0x5A);
}

TEST_F(MyPOICtrlTest, PlaceAtAStoredPositionRaisesUseCountAndTimeInsteadOfAdding) {
    // The numbers after the name are layer, use count, lock index and time. So the first place was
    // used 4 times and the second is already at the top of its one-byte count.
    const std::string bytes = BuildMyPOIFile({{10, 20, u"a", 1, 4, 0, 500}, {30, 40, u"b", 2, 255, 0, 500}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    g_now = 2000;
    tagMYPOI_INFOQ3 again = Place(10, 20, 5);
    tagMYPOI_INFOQ3 full = Place(30, 40, 5);
    ASSERT_EQ(store.AddNew(&again), 1);
    ASSERT_EQ(store.AddNew(&full), 1);
    EXPECT_EQ(store.GetCount(), 2);
    const std::string file = File();
    EXPECT_EQ(MyPOIRecordByte(file, 0, kUseCountAt), 5);
    EXPECT_EQ(MyPOIRecordU32(file, 0, kTimeAt), 2000u);
    EXPECT_EQ(MyPOIRecordByte(file, 0, kLayerAt), 1) << "an ordinary layer does not move the place";
    EXPECT_EQ(MyPOIRecordByte(file, 1, kUseCountAt), 255) << "the use count stops at 255";
    // At 255 the time is not refreshed either, although AddNew still returns 1.
    EXPECT_EQ(MyPOIRecordU32(file, 1, kTimeAt), 500u);
    // The entry in memory follows the file: 4 became 5 in both.
    EXPECT_EQ(store.GetEntry(0)->useCount, 5);
}

TEST_F(MyPOICtrlTest, HomeHoldsOnePlace) {
    const std::string bytes = BuildMyPOIFile({{10, 10, u"old home", kMyPOIHomeLayer}, {20, 20, u"shop", 6}});
    {
        // A home at a stored place: the old home moves to layer 0, the place becomes the home.
        CMyPOICtrlDep store;
        Open(store, &bytes);
        // The position is the shop's. An ordinary layer would only raise the use count, but Home
        // also takes over the stored place's layer and name.
        tagMYPOI_INFOQ3 home = Place(20, 20, kMyPOIHomeLayer, "new home");
        ASSERT_EQ(store.AddNew(&home), 1);
        EXPECT_EQ(Layers(store), (std::vector<int>{0, kMyPOIHomeLayer}));
        EXPECT_EQ(MyPOIRecordByte(File(), 0, kLayerAt), 0);
        tagMYPOI_INFOQ3 read{};
        store.GetItem(store.GetHomeItem(), &read);
        EXPECT_EQ(Narrow(read.name), "new home");
        EXPECT_EQ(read.point.x, 20);
    }
    {
        // A home at a new position overwrites the old home's record.
        CMyPOICtrlDep store;
        // Writing the same bytes again undoes the first half, so both cases start from the old
        // home and the shop.
        Open(store, &bytes);
        tagMYPOI_INFOQ3 home = Place(99, 99, kMyPOIHomeLayer, "moved home");
        ASSERT_EQ(store.AddNew(&home), 1);
        EXPECT_EQ(store.GetCount(), 2);
        // The home keeps record 0 and the count stays 2, so no former home is left behind in layer
        // 0 as in the first case.
        EXPECT_EQ(Layers(store), (std::vector<int>{kMyPOIHomeLayer, 6}));
        EXPECT_EQ(store.GetHomeItem()->point.x, 99);
        EXPECT_EQ(MyPOIRecordU32(File(), 0, 0), 99u);
    }
}

TEST_F(MyPOICtrlTest, FifthRecentPlaceDropsTheOldestDestinationAndItsPlace) {
    CMyPOICtrlDep store;
    Open(store);
    tagMYPOI_INFOQ3 favourite = Place(5, 5, 1);
    store.AddNew(&favourite);
    // These three layers feed the recent destinations; the favourite in layer 1 does not count as
    // one. The order is chosen so that the surviving slots show all three kinds.
    const unsigned char layers[] = {kMyPOIFindLayer, kMyPOIMapViewLayer, kMyPOIRouteNodeLayer,
                                    kMyPOIFindLayer, kMyPOIMapViewLayer};
    for (int i = 0; i < 5; ++i) {
        // Times 100 to 104 make the first recent place the oldest, so the fifth one must push out
        // x = 1000.
        g_now = 100 + i;
        tagMYPOI_INFOQ3 recent = Place(1000 + i, 0, layers[i]);
        ASSERT_EQ(store.AddNew(&recent), 1);
    }
    EXPECT_EQ(store.GetRecentAimCount(), 4u);
    EXPECT_EQ(store.FindRecentAimIndex(tagPOINT{1000, 0}), -1);
    EXPECT_EQ(store.FindRecentAimIndex(tagPOINT{1004, 0}), 0) << "the newest takes the dropped slot";
    // Slot 0 now holds the fifth place. The slots are therefore map view, map view, route node and
    // find, giving kinds 0, 0, 2 and 1.
    EXPECT_EQ(store.FindRecentAim(0u)->kind, 0u);
    EXPECT_EQ(store.FindRecentAim(1u)->kind, 0u);
    EXPECT_EQ(store.FindRecentAim(2u)->kind, 2u);
    EXPECT_EQ(store.FindRecentAim(3u)->kind, 1u);
    EXPECT_EQ(store.FindRecentAim(4u), nullptr);
    EXPECT_EQ(store.IsExist_Point(tagPOINT{1000, 0}), 0);
    // Six places were added and one was deleted with its destination, which leaves the favourite
    // and four recent ones.
    EXPECT_EQ(store.GetCount(), 5);
    EXPECT_EQ(MyPOIFileCount(File()), 5u);

    // Reopening rebuilds the same destinations from the stored places.
    CMyPOICtrlDep reopened;
    Open(reopened);
    EXPECT_EQ(reopened.GetRecentAimCount(), 4u);
    // Slots are filled in record order on opening, and the newest place is the last record, so it
    // moves from slot 0 to slot 3. A slot index must not be kept across a reopening.
    EXPECT_EQ(reopened.FindRecentAimIndex(tagPOINT{1004, 0}), 3);
}

TEST_F(MyPOICtrlTest, DeletingARecentDestinationDeletesItsUnlockedPlace) {
    const std::string bytes = BuildMyPOIFile({{1, 1, u"find", kMyPOIFindLayer, 0, 0, 10},
                                              {2, 2, u"view", kMyPOIMapViewLayer, 0, 0, 20},
                                              {3, 3, u"locked", kMyPOIFindLayer, 0, 4, 30}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    ASSERT_EQ(store.GetRecentAimCount(), 2u) << "a locked place is no destination";
    // Removes the place at (1, 1) along with slot 0, and the destination at (2, 2) moves down into
    // the free slot.
    store.DeleteRecentAim(0u);
    EXPECT_EQ(store.GetRecentAimCount(), 1u);
    EXPECT_EQ(store.FindRecentAim(0u)->point.x, 2);
    EXPECT_EQ(store.IsExist_Point(tagPOINT{1, 1}), 0);
    store.RemoveGIS(tagPOINT{3, 3});
    EXPECT_EQ(store.IsExist_Point(tagPOINT{3, 3}), 1) << "a locked place stays";
    EXPECT_EQ(store.GetCount(), 2);
}

TEST_F(MyPOICtrlTest, LockedPlacesAreRenumberedInTheirOrderWhenOpened) {
    // The lock indexes are 9, 0, 3 and 7. Zero means not locked and stays zero; the others become
    // 1, 2, 3 from the smallest up, so 3 gives 1, 7 gives 2 and 9 gives 3.
    const std::string bytes = BuildMyPOIFile(
        {{1, 1, u"a", 1, 0, 9}, {2, 2, u"b", 1, 0, 0}, {3, 3, u"c", 1, 0, 3}, {4, 4, u"d", 1, 0, 7}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    // Nothing was changed after opening, so the new numbers were saved by the opening itself.
    const std::string file = File();
    EXPECT_EQ(MyPOIRecordByte(file, 0, kLockAt), 3);
    EXPECT_EQ(MyPOIRecordByte(file, 1, kLockAt), 0);
    EXPECT_EQ(MyPOIRecordByte(file, 2, kLockAt), 1);
    EXPECT_EQ(MyPOIRecordByte(file, 3, kLockAt), 2);
    EXPECT_EQ(store.GetEntry(0)->lockIndex, 3);
    // Three places are locked, so the next lock is number 4.
    EXPECT_EQ(store.GetNewLockIndex(), 4);
}

TEST_F(MyPOICtrlTest, DeleteMovesLaterRecordsDownAndShortensTheFile) {
    const std::string bytes =
        BuildMyPOIFile({{1, 1, u"a", 1}, {2, 2, u"b", 2}, {3, 3, u"c", 3}, {4, 4, u"d", kMyPOIFindLayer}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    // Removing b makes c record 1 and d record 2, which is why the next call deletes index 2 and a
    // repeat of it is out of range.
    ASSERT_EQ(store.Delete(1), 1);
    ASSERT_EQ(store.Delete(2), 1);  // the last record, a recent destination
    EXPECT_EQ(store.Delete(2), 0);
    EXPECT_EQ(store.Delete(-1), 0);
    EXPECT_EQ(store.GetRecentAimCount(), 0u);
    EXPECT_EQ(Layers(store), (std::vector<int>{1, 3}));
    // c was record 2. Its entry must follow the move, since the number tells which record of the
    // file belongs to it.
    EXPECT_EQ(store.GetEntry(1)->recordNumber, 1);
    const std::string file = File();
    EXPECT_EQ(file.size(), 3236u + 2 * 560u);
    EXPECT_EQ(MyPOIFileCount(file), 2u);
    EXPECT_EQ(MyPOIRecordU32(file, 1, 0), 3u);

    // Only the records go: the header and its layer table remain.
    ASSERT_EQ(store.DeleteAll(), 1);
    EXPECT_EQ(File().size(), 3236u);
    EXPECT_EQ(MyPOIFileCount(File()), 0u);
}

TEST_F(MyPOICtrlTest, UpdateErasingALayerAndLayerStatusAreWritten) {
    const std::string bytes = BuildMyPOIFile({{1, 1, u"a", 3}, {2, 2, u"b", 4}, {3, 3, u"c", 3}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    tagMYPOI_INFOQ3 moved = Place(8, 8, 5, "moved");
    ASSERT_EQ(store.Update(1, &moved), 1);
    // There are three places, so index 3 is one past the end and changes nothing.
    EXPECT_EQ(store.Update(3, &moved), 0);
    // Erasing a layer does not delete its places. They move to layer 0, as the list after
    // reopening shows: 3, 5, 3 becomes 0, 5, 0.
    ASSERT_EQ(store.ErasePOIsByLayer(3), 1);
    store.SetLayerStatus(3, kMyPOILayerBitDrawn, 1);
    store.SetLayerStatus(3, kMyPOILayerBitAnnounced, 1);
    store.SetLayerStatus(3, kMyPOILayerBitDrawn, 0);
    // This call has no effect: with the drawn bit set and cleared again, only the announced bit is
    // left and the status ends at 4.
    store.SetLayerStatus(3, 3, 1);
    ASSERT_EQ(store.UpdateLayer(), 1);

    CMyPOICtrlDep reopened;
    Open(reopened);
    EXPECT_EQ(Layers(reopened), (std::vector<int>{0, 5, 0}));
    EXPECT_EQ(reopened.GetEntry(1)->point.x, 8);
    EXPECT_EQ(reopened.GetLayer(3)->status, 4);
    // The status asked for is that of the place's layer, so moving a place to another layer
    // changes the answer for it.
    EXPECT_EQ(reopened.GetItemStatus(kMyPOILayerBitAnnounced, reopened.GetEntry(0)), 0) << "now in layer 0";
    EXPECT_EQ(static_cast<unsigned char>(File()[32 + 3 * 50]), 4);
}

TEST_F(MyPOICtrlTest, FindByDistHonoursLayerAnnouncementAndDistance) {
    // 0.001 degrees of latitude is about 111 m.
    const std::string bytes = BuildMyPOIFile({{121000000, 31000000, u"quiet", 1},
                                              {121000000, 31001000, u"camera", 63},
                                              {121000000, 31002500, u"far camera", 63}},
                                             [] {
                                                 MyPOIFileOptions options;
                                                 // Layer 1 gets status 2, which lacks the announced
                                                 // bit of value 4, while layer 63 gets 7, which has
                                                 // it.
                                                 options.layerStatus = {{1, 2}, {63, 7}};
                                                 return options;
                                             }());
    CMyPOICtrlDep store;
    Open(store, &bytes);
    const tagPOINT here{121000000, 31000000};
    struct Case {
        unsigned metres;
        unsigned char layer, announced;
        const char* found;
    };
    // The camera is about 111 m away and the far camera about 278 m, so 300 m takes in both and
    // the nearer one wins, while 100 m reaches neither. Layer 255 stands for any layer. With
    // announced set, the quiet place at distance 0 is passed over for the camera. A radius of 0
    // finds nothing, not even a place at the very position.
    for (const Case& c : {Case{300, 63, 1, "camera"}, Case{100, 63, 1, ""}, Case{200, 255, 1, "camera"},
                          Case{200, 255, 0, "quiet"}, Case{1, 1, 0, "quiet"}, Case{1, 1, 1, ""},
                          Case{0, 255, 0, ""}, Case{100000, 2, 0, ""}}) {
        const tagMYPOI_INFO_Q3* entry = store.FindByDist(here, c.metres, c.layer, c.announced);
        tagMYPOI_INFOQ3 read{};
        if (entry) {
            store.GetItem(entry, &read);
        }
        EXPECT_EQ(entry ? Narrow(read.name) : "", c.found) << c.metres << " m, layer " << int(c.layer);
    }
    // A store that was never opened can be searched too and answers null.
    CMyPOICtrlDep empty;
    EXPECT_EQ(empty.FindByDist(here, 300, 255, 0), nullptr);
}

TEST_F(MyPOICtrlTest, DamagedFileIsKeptAsBackupBeforeTheStoreIsReset) {
    const std::vector<MyPOIFixturePlace> places = {{1, 1, u"a", 1}, {2, 2, u"b", 2}};
    // Both good places go into every damaged file, so only the field under test differs from a
    // file that would load.
    const auto damaged = [&](const char* signature, std::optional<uint32_t> count) {
        MyPOIFileOptions options;
        options.signature = signature;
        options.count = count;
        return BuildMyPOIFile(places, options);
    };
    struct Case {
        const char* label;
        std::string bytes;
    };
    // The 100 bytes of the short header end inside the entry of the second layer, which runs from
    // 82 to 131.
    for (const Case& c : {Case{"wrong signature", damaged("WDXNE_MYPOI_080513.Q3", std::nullopt)},
                          Case{"count above 6000", damaged("WDXNE_MYPOI_090513.Q3", 6001)},
                          Case{"short header", BuildMyPOIFile(places).substr(0, 100)}, Case{"empty", ""}}) {
        CMyPOICtrlDep store;
        // Damage is not a failure to open: the caller gets 1 and an empty store ready for use.
        EXPECT_EQ(Open(store, &c.bytes), 1) << c.label;
        EXPECT_EQ(store.GetCount(), 0) << c.label;
        // The backup holds the damaged bytes unchanged. All cases share one folder, so each backup
        // also has to replace the one before it.
        EXPECT_EQ(Backup(), c.bytes) << c.label;
        EXPECT_EQ(File().size(), 3236u) << c.label;
        EXPECT_EQ(File().substr(0, 21), "WDXNE_MYPOI_090513.Q3") << c.label;
        EXPECT_EQ(store.GetLayer(7)->icon, 24) << c.label;
    }
}

TEST_F(MyPOICtrlTest, FileCutInsideItsRecordsKeepsTheWholeRecords) {
    const std::string bytes = BuildMyPOIFile({{1, 1, u"a", 1}, {2, 2, u"b", 2}, {3, 3, u"c", 3}});
    // One missing byte makes the third record incomplete while the header still counts three.
    const std::string cut = bytes.substr(0, bytes.size() - 1);
    CMyPOICtrlDep store;
    ASSERT_EQ(Open(store, &cut), 1);
    EXPECT_EQ(Layers(store), (std::vector<int>{1, 2}));
    tagMYPOI_INFOQ3 added = Place(4, 4, 4);
    ASSERT_EQ(store.AddNew(&added), 1);
    // The new place takes the position of the incomplete record; its leftover bytes do not stay in
    // front of it.
    EXPECT_EQ(File().size(), 3236u + 3 * 560u);
    // A short tail is repaired by dropping it and is not treated as damage, so no backup is made.
    EXPECT_TRUE(std::filesystem::exists(path + ".bak") == false);
}

TEST_F(MyPOICtrlTest, FailedSaveReturnsZeroAndLeavesFileAndStoreAsTheyWere) {
    // Lock index 1 is already what renumbering would give, so opening has nothing to change and
    // the file can be compared with these bytes at the end.
    const std::string bytes = BuildMyPOIFile({{1, 1, u"a", 1, 0, 1}, {2, 2, u"b", kMyPOIFindLayer}});
    CMyPOICtrlDep store;
    Open(store, &bytes);
    std::filesystem::create_directory(path + ".tmp");  // the new file cannot be written beside it
    tagMYPOI_INFOQ3 added = Place(3, 3, 1);
    // This position is stored already, so the call takes the path that raises the use count; the
    // other goes through appending.
    tagMYPOI_INFOQ3 again = Place(1, 1, 1);
    EXPECT_EQ(store.AddNew(&added), 0);
    EXPECT_EQ(store.AddNew(&again), 0);
    EXPECT_EQ(store.Update(0, &added), 0);
    EXPECT_EQ(store.Delete(1), 0);
    EXPECT_EQ(store.ErasePOIsByLayer(1), 0);
    EXPECT_EQ(store.DeleteAll(), 0);
    EXPECT_EQ(File(), bytes);
    EXPECT_EQ(store.GetCount(), 2);
    EXPECT_EQ(Layers(store), (std::vector<int>{1, kMyPOIFindLayer}));
    // The change in memory must not outlive the failed save: the count that would have become 1 is
    // still 0.
    EXPECT_EQ(store.GetEntry(0)->useCount, 0);
    EXPECT_EQ(store.GetRecentAimCount(), 1u);
    tagMYPOI_INFOQ3 read{};
    // Reading still works after the failures, so the store has not lost its hold on the old file.
    EXPECT_EQ(store.GetItem(store.GetEntry(1), &read), 1);
    EXPECT_EQ(Narrow(read.name), "b");
}

TEST_F(MyPOICtrlTest, StoreThatCannotBeOpenedStaysEmptyAndRefusesChanges) {
    // A folder standing at the file's path can be neither read nor created as a file.
    std::filesystem::create_directory(path);
    CMyPOICtrlDep store;
    EXPECT_EQ(Open(store), 0);
    tagMYPOI_INFOQ3 added = Place(3, 3, 1);
    EXPECT_EQ(store.AddNew(&added), 0);
    EXPECT_EQ(store.GetCount(), 0);
    // Destroy is allowed on a store that never opened, and changes are refused after it as before.
    store.Destroy();
    EXPECT_EQ(store.AddNew(&added), 0);
}

TEST_F(MyPOICtrlTest, KillDuringSaveLeavesTheOldOrTheNewFileWhole) {
    CMyPOICtrlDep store;
    const std::string bytes = BuildMyPOIFile({{1, 1, u"a", 1}, {2, 2, u"b", 2}, {3, 3, u"c", 3}});
    Open(store, &bytes);
    tagMYPOI_INFOQ3 added = Place(4, 4, 4, "added");
    ASSERT_EQ(store.AddNew(&added), 1);
    // The fake clock stands still, so adding the same place again gives exactly these bytes, and
    // the two states can be compared whole.
    const std::string withAdded = File();
    ASSERT_EQ(store.Delete(3), 1);
    const std::string without = File();
    ASSERT_NE(withAdded, without);
    // The saver alternates adding the fourth place and deleting it.
    const auto save = [&](int which) {
        if (which == 0) {
            // The added place is always the fourth record, so index 3 deletes it and restores the
            // three-place file.
            store.Delete(3);
        } else {
            store.AddNew(&added);
        }
    };
    const fixtures::KillDuringSaveResult result = fixtures::KillDuringSave(
        save, [&] { return File(); }, without, withAdded, without, 20, 20000);
    EXPECT_EQ(result.rounds, 20);
    EXPECT_EQ(result.torn, 0) << result.lastSeen.size() << " bytes";
}

// The recent destinations by themselves: replacement at the same position, removal order.
class RecordingAims : public CRecentAimQ3 {
public:
    // Takes the place of the deletion from the store and notes the x of each position it is asked
    // to remove, in order.
    void RemoveGIS(tagPOINT point) override { removed.push_back(point.x); }
    std::vector<int> removed;
};

TEST(RecentAimTest, SamePositionReplacesAndDeletionShiftsLaterDestinations) {
    RecordingAims aims;
    aims.AddRecentAim(0, tagPOINT{1, 0}, 50);
    aims.AddRecentAim(1, tagPOINT{2, 0}, 10);
    // Same position as the first destination: it takes over slot 0 with time 70, and no removal is
    // asked for, because the place itself remains.
    aims.AddRecentAim(2, tagPOINT{1, 0}, 70);
    EXPECT_EQ(aims.GetRecentAimCount(), 2u);
    EXPECT_EQ(aims.FindRecentAim(tagPOINT{1, 0})->timeStamp, 70u);
    aims.AddRecentAim(0, tagPOINT{3, 0}, 10);
    aims.AddRecentAim(0, tagPOINT{4, 0}, 90);
    // The slots hold x = 1, 2, 3 and 4 with times 70, 10, 10 and 90. Slots 1 and 2 tie for the
    // oldest, so x = 2 goes and x = 5 takes slot 1.
    aims.AddRecentAim(0, tagPOINT{5, 0}, 95);  // drops the first of the two oldest (10)
    EXPECT_EQ(aims.removed, (std::vector<int>{2}));
    EXPECT_EQ(aims.FindRecentAimIndex(tagPOINT{5, 0}), 1);
    // The remaining order is 5, 3, 4: later destinations shift down by one slot, unlike the
    // replacement above, which keeps the slots.
    aims.DeleteRecentAim(0u);
    EXPECT_EQ(aims.removed, (std::vector<int>{2, 1}));
    EXPECT_EQ(aims.GetRecentAimCount(), 3u);
    EXPECT_EQ(aims.FindRecentAim(0u)->point.x, 5);
    // An unknown position and an index past the end are ignored without a removal.
    aims.DeleteRecentAim(tagPOINT{42, 0});
    aims.DeleteRecentAim(7u);
    EXPECT_EQ(aims.removed.size(), 2u);
    // Clears the list alone; the places behind it are not removed.
    aims.DeleteAll();
    EXPECT_EQ(aims.GetRecentAimCount(), 0u);
    EXPECT_EQ(aims.removed.size(), 2u);
}

}  // namespace
