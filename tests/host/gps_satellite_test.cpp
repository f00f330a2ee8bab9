/*
 * Checks how the satellite table appends, replaces, refuses and clears entries. The helpers fix
 * the elevation, azimuth and snr, so a test varies just the used flag and the number. The full
 * table is filled through AddGpsSatellite itself, so the tests on a full table rest on plain
 * appending, which the first test checks.
 */
#include "host/gps_satellite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SGpsSatellite Satellite(int used, int prn) {
    return SGpsSatellite{used, prn, 30, 120, 40};
}

// A full table: 20 satellites, numbers 1 to 20, the ones in `unused` not used in the fix.
SGpsSatelliteTable FullTable(std::initializer_list<int> unused) {
    SGpsSatelliteTable table{};
    for (int prn = 1; prn <= kGpsSatelliteCapacity; ++prn) {
        // With unused {3, 8}, numbers 3 and 8 get used 0 and land at indexes 2 and 7, since number
        // n is stored at index n - 1.
        bool isUnused = std::find(unused.begin(), unused.end(), prn) != unused.end();
        AddGpsSatellite(table, Satellite(isUnused ? 0 : 1, prn));
    }
    return table;
}

TEST(GpsSatelliteTest, AddsInOrderWhileThereIsRoom) {
    SGpsSatelliteTable table{};
    AddGpsSatellite(table, SGpsSatellite{1, 7, 45, 300, 41});
    AddGpsSatellite(table, Satellite(0, 9));
    ASSERT_EQ(table.count, 2);
    EXPECT_EQ(table.entries[0].used, 1);
    EXPECT_EQ(table.entries[0].prn, 7);
    EXPECT_EQ(table.entries[0].elevation, 45);
    EXPECT_EQ(table.entries[0].azimuth, 300);
    EXPECT_EQ(table.entries[0].snr, 41);
    EXPECT_EQ(table.entries[1].prn, 9);
}

TEST(GpsSatelliteTest, SatelliteNumberZeroChangesNothing) {
    SGpsSatelliteTable table{};
    AddGpsSatellite(table, Satellite(0, 0));
    EXPECT_EQ(table.count, 0);
    SGpsSatelliteTable full = FullTable({5});
    // A used satellite could take the place of unused number 5 at index 4, so this shows that
    // number 0 is refused even where a replacement is possible.
    AddGpsSatellite(full, Satellite(1, 0));
    EXPECT_EQ(full.entries[4].prn, 5);
}

TEST(GpsSatelliteTest, FullTableKeepsItsCountAndMakesRoomOnlyForUsedSatellites) {
    struct Case {
        const char* name;
        std::initializer_list<int> unused;
        SGpsSatellite added;
        int changedIndex;  // -1: nothing changes
    } cases[] = {
        {"unused 21st is dropped", {3, 8}, Satellite(0, 30), -1},
        {"used 21st replaces the first unused", {3, 8}, Satellite(1, 30), 2},
        {"used 21st without an unused entry is dropped", {}, Satellite(1, 30), -1},
    };
    for (const Case& c : cases) {
        SGpsSatelliteTable table = FullTable(c.unused);
        SGpsSatelliteTable before = table;
        AddGpsSatellite(table, c.added);
        EXPECT_EQ(table.count, kGpsSatelliteCapacity) << c.name;
        for (int i = 0; i < kGpsSatelliteCapacity; ++i) {
            // For {3, 8} the changed index 2 holds number 3; number 8 at index 7 must stay,
            // because a single row gives way.
            int expected = i == c.changedIndex ? c.added.prn : before.entries[i].prn;
            EXPECT_EQ(table.entries[i].prn, expected) << c.name << " entry " << i;
        }
    }
}

TEST(GpsSatelliteTest, ClearEmptiesEveryEntry) {
    SGpsSatelliteTable table = FullTable({});
    ClearGpsSatellites(table);
    EXPECT_EQ(table.count, 0);
    // Walks the whole array, not just count rows, so a clear that merely reset count would fail
    // here.
    for (const SGpsSatellite& entry : table.entries) {
        EXPECT_EQ(entry.prn, 0);
        EXPECT_EQ(entry.used, 0);
    }
}

}  // namespace
