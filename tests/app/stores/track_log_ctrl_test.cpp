/*
 * Drives CTrackLogCtrl through its three uses: recording a trip, replaying it, and loading its
 * display points. A recording goes from InitRECFile through SaveLog for each position to
 * DeInitRECFile; until then the display points sit in a side file beside the log, and closing
 * folds them in behind the records and the optional route section. Recording and replay share one
 * mode in the controller, so each must be closed before the other can start. The recording tests
 * check the bytes on disk, while most replay and display tests read files built by the fixture
 * writer. The distance tables must be set up before the first position is saved.
 */
#include "app/stores/track_log_ctrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/math_tables.h"
#include "guidance/route_ctrl.h"
#include "tests/fixtures/fake_route_map.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/track_log_writer.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::LeU16At;
using fixtures::LeU32At;
using fixtures::TrackLogLayout;
using fixtures::WideText;

// Coordinates are degrees times 1,000,000, here 116 east and 40 north. One unit of latitude is
// about 0.111 m, which gives all the step sizes below.
constexpr int32_t kX = 116000000;
constexpr int32_t kY = 40000000;
constexpr long kStart = 1262304000;  // 2010-01-01 00:00:00 UTC

// Haversine metres on the sphere of radius 6,367,000 m, in double precision.
double Metres(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Turns millionths of a degree into radians.
    const double k = M_PI / 180.0 / 1e6;
    const double dLat = (y2 - y1) * k;
    const double dLon = (x2 - x1) * k;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(y1 * k) * std::cos(y2 * k) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * 6367000.0 * std::asin(std::sqrt(h));
}

// All records share one longitude, so the distance between two of them depends on dy alone: 180 is
// 20 m and 540 is 60 m. The fill value marks the 36 further bytes, so a test can tell whose bytes
// it reads back.
tagGpsLogItem Record(int32_t dy, uint8_t speed, uint8_t fill = 0) {
    tagGpsLogItem item{};
    item.x = kX;
    item.y = kY + dy;
    item.status = 'A';
    item.speed = speed;
    item.heading = 90;
    for (uint8_t& byte : item.extra) {
        byte = fill;
    }
    return item;
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

// Shared by the recording and replay tests. The controller is a member, so a test can use it for
// several files in a row; where a crash is played, a second controller is made and destroyed
// inside the test.
class TrackLogCtrlTest : public ::testing::Test {
protected:
    // Run once for the suite, since the tables do not change between tests.
    static void SetUpTestSuite() { MMathInit(); }

    std::string LogPath() const { return m_dir.File("trip.log"); }
    // The side file has the log's name with another extension. It exists only while a recording is
    // open or after one was never closed.
    std::string SidePath() const { return m_dir.File("trip.pts"); }
    std::string Read() const { return fixtures::ScratchDir::Read(LogPath()); }

    // Records the records at the north offsets and closes the recording.
    void RecordTrip(const std::vector<tagGpsLogItem>& records, CRouteCtrl* route = nullptr) {
        // An ASSERT inside a helper returns from the helper only, so the calling test would carry
        // on after a failure here.
        ASSERT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart));
        for (const tagGpsLogItem& record : records) {
            m_ctrl.SaveLog(&record);
        }
        // The end time is ten minutes after the start. Both arguments of the closing call may also
        // be null, as other tests show.
        const long end = kStart + 600;
        m_ctrl.DeInitRECFile(&end, route);
    }

    fixtures::ScratchDir m_dir;
    CTrackLogCtrl m_ctrl;
};

TEST_F(TrackLogCtrlTest, RecordsOnlyWhenFastEnoughAndFarEnoughFromTheLastPosition) {
    // 81 and 99 micro-degrees of latitude are 9.0 and 11.0 m.
    ASSERT_NEAR(Metres(kX, kY, kX, kY + 81), 9.0, 0.01);
    ASSERT_NEAR(Metres(kX, kY, kX, kY + 99), 11.0, 0.01);
    struct Case {
        uint8_t speed;
        int32_t step;
        // The count includes the first record, which has no earlier position to be measured
        // against. So 1 means that the second was refused: the first case is too slow at speed 3,
        // the next too near at 9 m, and the last passes at speed 4 and 11 m.
        uint16_t logged;
    } cases[] = {{3, 99, 1}, {4, 81, 1}, {4, 99, 2}};
    for (const Case& c : cases) {
        CTrackLogCtrl ctrl;
        // The last argument asks for overwriting; without it the finished log of the previous case
        // would make this call fail.
        ASSERT_EQ(1, ctrl.InitRECFile(WideText(LogPath().c_str()), kStart, 1));
        const tagGpsLogItem first = Record(0, 30);
        const tagGpsLogItem second = Record(c.step, c.speed);
        ctrl.SaveLog(&first);
        ctrl.SaveLog(&second);
        EXPECT_EQ(c.logged, ctrl.GetHeader().recordCount) << "speed " << int(c.speed) << " step " << c.step;
        // The count on disk is already right while the recording is open, so a log that is never
        // closed can still be read up to its last record.
        EXPECT_EQ(c.logged, LeU16At(Read(), TrackLogLayout::kRecordCount));
        // The size includes the display points although they are still in the side file: two
        // records and one point give 52 + 96 + 8 = 156.
        EXPECT_EQ(52u + 48u * c.logged + 8u * ctrl.GetHeader().pointCount, ctrl.GetCurrentFileSize());
        ctrl.DeInitRECFile(nullptr, nullptr);
    }
}

TEST_F(TrackLogCtrlTest, RecordsEveryTwentyMetresKeepADisplayPointEveryThirdRecord) {
    // A display point is due somewhere above 40 m and at 60 m at the latest. With records 20 m
    // apart that means records 0, 3, 6 and 9, so ten records give four points.
    ASSERT_NEAR(Metres(kX, kY, kX, kY + 360), 40.0, 0.01);
    ASSERT_NEAR(Metres(kX, kY, kX, kY + 540), 60.0, 0.01);
    std::vector<tagGpsLogItem> records;
    for (int i = 0; i < 10; ++i) {
        records.push_back(Record(180 * i, 50));
    }
    RecordTrip(records);
    const std::string bytes = Read();
    ASSERT_EQ(10, LeU16At(bytes, TrackLogLayout::kRecordCount));
    ASSERT_EQ(4, LeU16At(bytes, TrackLogLayout::kPointCount));
    const uint32_t points = LeU32At(bytes, TrackLogLayout::kPoints);
    for (int i = 0; i < 4; ++i) {
        // A point is two 4-byte numbers, so 4 skips x. Successive points lie 540 apart, the way of
        // three records.
        EXPECT_EQ(static_cast<uint32_t>(kY + 540 * i), LeU32At(bytes, points + 8 * i + 4)) << i;
    }
    // Closing moves the points into the log and removes the side file.
    EXPECT_FALSE(Exists(SidePath()));
}

TEST_F(TrackLogCtrlTest, FinishedLogIsHeaderRecordsRouteSectionThenDisplayPoints) {
    fixtures::FakeRouteMap map;
    map.AddRoad(501, {{{kX, kY}, {kX, kY + 300}}, "Road", 3, 0, 0});
    map.AddNode(1, {kX, kY + 300});
    CRouteCtrl route{1};
    route.SetMapEngine(&map);
    SROUTINGNODE_DATA start = fixtures::RouteNode(kX, kY + 10, "Home", 501, 0);
    SROUTINGNODE_DATA end = fixtures::RouteNode(kX, kY + 290, "Work", 501, 0);
    route.SetStartRouteNode(&start);
    route.AddRouteNode(-1, &end);
    fixtures::FakeRouteMap::Search search;
    search.records = {{0, kNoTopologyId, 0}, {1, 501, 1}};
    // The fake map's answer is queued first, because the routing below asks for it.
    map.QueueSearch(search);
    ASSERT_EQ(1, route.MakeRouting(nullptr, 0, nullptr, 0));
    // Without a calculated route the log would have no route section, and the offsets below would
    // be wrong for another reason.
    ASSERT_NE(route.GetNavigatorResult(0), nullptr);

    // The records are about 67 m apart, so both also become display points. Their fill bytes
    // differ to show up a mix-up of the two.
    RecordTrip({Record(0, 40, 0x5A), Record(600, 40, 0x5B)}, &route);
    const std::string bytes = Read();
    const size_t routeAt = 52 + 2 * 48;
    // The records end at 148. Start and target take 140 bytes each, so the points begin at 428 and
    // the file ends at 444.
    const size_t pointsAt = routeAt + 2 * 140;
    ASSERT_EQ(pointsAt + 2 * 8, bytes.size());
    EXPECT_EQ(bytes.substr(0, 24), std::string("Q6TRACKLOG_1_0_20080621") + '\0');
    EXPECT_EQ(static_cast<uint32_t>(kStart), LeU32At(bytes, TrackLogLayout::kStartTime));
    EXPECT_EQ(static_cast<uint32_t>(kStart + 600), LeU32At(bytes, TrackLogLayout::kEndTime));
    EXPECT_EQ(1, bytes[TrackLogLayout::kHasRoute]);
    // The start is not counted as a target, although it takes an entry of the same size in front
    // of them.
    EXPECT_EQ(1, bytes[TrackLogLayout::kTargetCount]);
    EXPECT_EQ(routeAt, LeU32At(bytes, TrackLogLayout::kStartEntry));
    EXPECT_EQ(routeAt + 140, LeU32At(bytes, TrackLogLayout::kFirstTarget));
    EXPECT_EQ(pointsAt, LeU32At(bytes, TrackLogLayout::kPoints));
    // The second record, its further bytes unchanged.
    EXPECT_EQ(static_cast<uint32_t>(kY + 600), LeU32At(bytes, 52 + 48 + 4));
    // x, y, status, speed and heading take the first 12 bytes of a record; the remaining 36 are
    // the caller's and must pass through untouched.
    EXPECT_EQ(std::string(36, '\x5B'), bytes.substr(52 + 48 + 12, 36));
    // The start entry, then the target, with their names.
    EXPECT_EQ(1u, LeU32At(bytes, routeAt));
    EXPECT_EQ(static_cast<uint32_t>(kY + 10), LeU32At(bytes, routeAt + 8));
    // The name starts at byte 12 of an entry, after the kind, x and y. The kind is 1 for the start
    // and 0 for the target.
    EXPECT_EQ('H', LeU16At(bytes, routeAt + 12));
    EXPECT_EQ(0u, LeU32At(bytes, routeAt + 140));
    EXPECT_EQ(static_cast<uint32_t>(kY + 290), LeU32At(bytes, routeAt + 140 + 8));
    EXPECT_EQ('W', LeU16At(bytes, routeAt + 140 + 12));
    EXPECT_EQ(static_cast<uint32_t>(kY + 600), LeU32At(bytes, pointsAt + 8 + 4));
}

TEST_F(TrackLogCtrlTest, WithoutARouteTheRouteOffsetsAreZeroAndThePointsFollowTheRecords) {
    RecordTrip({Record(0, 40)});
    const std::string bytes = Read();
    EXPECT_EQ(0, bytes[TrackLogLayout::kHasRoute]);
    EXPECT_EQ(0u, LeU32At(bytes, TrackLogLayout::kStartEntry));
    EXPECT_EQ(0u, LeU32At(bytes, TrackLogLayout::kFirstTarget));
    EXPECT_EQ(52u + 48u, LeU32At(bytes, TrackLogLayout::kPoints));
}

TEST_F(TrackLogCtrlTest, RecordingWithoutRecordsLeavesNoFile) {
    // At speed 2 nothing is logged. Closing then deletes both files instead of leaving a log with
    // only a header.
    RecordTrip({Record(0, 2)});
    EXPECT_FALSE(Exists(LogPath()));
    EXPECT_FALSE(Exists(SidePath()));
    EXPECT_EQ(CTrackLogCtrl::TRACK_LOG_IDLE, m_ctrl.GetMode());
}

TEST_F(TrackLogCtrlTest, StartTimeIsBrokenDownInUniversalTime) {
    // 3661 seconds after midnight is 01:01:01.
    ASSERT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart + 3600 + 61));
    // The year is given in full, not counted from 1900 as in the C library's tm.
    EXPECT_EQ(2010, m_ctrl.GetStartTime().tm_year);
    EXPECT_EQ(1, m_ctrl.GetStartTime().tm_hour);
    EXPECT_EQ(1, m_ctrl.GetStartTime().tm_min);
    m_ctrl.DeInitRECFile(nullptr, nullptr);
}

TEST_F(TrackLogCtrlTest, PathsWithoutAThreeLetterExtensionAreRefused) {
    const std::string longName(300, 'a');
    // The last three are a two-letter extension, a dot that belongs to the folder and not to the
    // file name, and a name too long to accept. ".log" has an extension but nothing in front of
    // it.
    for (const std::string& name : {std::string("log"), std::string(".log"), std::string("trip.lo"),
                                    std::string("d.log/trip"), longName + ".log"}) {
        EXPECT_EQ(0, m_ctrl.InitRECFile(WideText(m_dir.File(name).c_str()), kStart)) << name;
    }
    EXPECT_EQ(0, m_ctrl.InitRECFile(nullptr, kStart));
    // A refused path must leave the controller idle, or the next recording would be refused as
    // well.
    EXPECT_EQ(CTrackLogCtrl::TRACK_LOG_IDLE, m_ctrl.GetMode());
}

TEST_F(TrackLogCtrlTest, AFinishedLogIsKeptUnlessOverwriteIsAsked) {
    RecordTrip({Record(0, 40)});
    const std::string finished = Read();
    EXPECT_EQ(0, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart));
    EXPECT_EQ(finished, Read());
    EXPECT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart, 1));
    // Overwriting starts from a bare header: nothing of the old records or points remains.
    EXPECT_EQ(52u, Read().size());
    m_ctrl.DeInitRECFile(nullptr, nullptr);
}

TEST_F(TrackLogCtrlTest, ASideFileLeftByAnUnclosedRecordingIsFoldedOnTheNextOpen) {
    {
        // The inner scope ends the object without DeInitRECFile, and its destructor does not fold
        // the side file either.
        CTrackLogCtrl crashed;
        ASSERT_EQ(1, crashed.InitRECFile(WideText(LogPath().c_str()), kStart));
        // Steps of 600 are about 67 m, so each of the three records also leaves a display point in
        // the side file.
        for (int32_t dy : {0, 600, 1200}) {
            const tagGpsLogItem record = Record(dy, 40);
            crashed.SaveLog(&record);
        }
        // Destroyed without closing, as when the application dies.
    }
    ASSERT_TRUE(Exists(SidePath()));
    // Half a record written before its count: cut off when the log is folded.
    const std::string unfinished = Read();
    {
        std::ofstream append(LogPath(), std::ios::binary | std::ios::app);
        // 20 bytes are less than one 48-byte record, and the count in the header does not know
        // about them.
        append << std::string(20, '\x7F');
    }
    // The call returns 0 although the folding succeeded: the log is now a finished one, and
    // without the overwrite argument it is kept.
    EXPECT_EQ(0, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart + 900));
    EXPECT_FALSE(Exists(SidePath()));
    const std::string folded = Read();
    ASSERT_EQ(3, LeU16At(folded, TrackLogLayout::kPointCount));
    EXPECT_EQ(52u + 3 * 48, LeU32At(folded, TrackLogLayout::kPoints));
    // Only the header may change in folding, so the comparison starts at byte 52.
    EXPECT_EQ(unfinished.substr(52), folded.substr(52, 3 * 48));
    // 52 + 144 + 24 = 220: the points follow the third record directly, with the 20 stray bytes
    // cut out.
    EXPECT_EQ(52u + 3 * 48 + 3 * 8, folded.size());
    tagTrackPointsForDisp* track = nullptr;
    ASSERT_EQ(0, m_ctrl.InitEntireTrackPointsForDisp(WideText(LogPath().c_str()), &track));
    EXPECT_EQ(kY + 1200, track->points[2].y);
}

TEST_F(TrackLogCtrlTest, AnOrphanSideFileOfALogWithoutRecordsGoesWithIt) {
    {
        CTrackLogCtrl crashed;
        ASSERT_EQ(1, crashed.InitRECFile(WideText(LogPath().c_str()), kStart));
    }
    // A log without records is not worth keeping, so the leftovers are removed and the new
    // recording may start without asking for overwriting.
    ASSERT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart));
    EXPECT_EQ(52u, Read().size());
    m_ctrl.DeInitRECFile(nullptr, nullptr);
    EXPECT_FALSE(Exists(LogPath()));
}

TEST_F(TrackLogCtrlTest, AWriteCutShortByAFullDiskLeavesTheFilesAsBeforeTheRecordAndTheTripReplaysWhole) {
    // Records 60 m apart: each is logged and each is a display point. The disk fills up while
    // record 50 is added, either inside the record or inside its display point.
    constexpr int kRecords = 100;
    constexpr int kFailing = 50;
    struct Case {
        long long room;  // bytes the disk still takes when record 50 comes
        bool recordLost;
    };
    // A record needs 48 bytes and a point 8. Room for 20 breaks off inside the record; room for 51
    // takes the record and breaks off 3 bytes into the point.
    const Case cases[] = {{20, true}, {kGpsLogItemBytes + 3, false}};
    for (const Case& c : cases) {
        // Overwriting is asked for because the second case finds the finished log of the first.
        ASSERT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart, 1));
        for (int i = 0; i < kRecords; ++i) {
            const tagGpsLogItem record = Record(540 * i, 50, static_cast<uint8_t>(i));
            if (i != kFailing) {
                ASSERT_EQ(1, m_ctrl.SaveLog(&record)) << i;
                continue;
            }
            {
                // The fault lasts for this block only, so records 51 to 99 are saved normally
                // behind the gap.
                fixtures::DiskFullAfter full(c.room);
                // The result is -1 in both cases, also when the record itself was kept and only
                // its point was lost.
                EXPECT_EQ(-1, m_ctrl.SaveLog(&record));
            }
            const uint16_t logged = c.recordLost ? kFailing : kFailing + 1;
            // The part of the record that did get written is cut off again. Otherwise the
            // following records would start at a shifted offset and be misread.
            EXPECT_EQ(52u + 48u * logged, Read().size());
            EXPECT_EQ(logged, LeU16At(Read(), TrackLogLayout::kRecordCount));
            // The side file is a 2-byte count and 8 bytes per point, so with points 0 to 49 it
            // stands at 402 bytes.
            EXPECT_EQ(2u + 8u * kFailing, fixtures::ScratchDir::Read(SidePath()).size());
        }
        const long end = kStart + 600;
        m_ctrl.DeInitRECFile(&end, nullptr);

        ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(LogPath().c_str())));
        const int replayed = c.recordLost ? kRecords - 1 : kRecords;
        ASSERT_EQ(replayed, m_ctrl.GetHeader().recordCount);
        for (int i = 0, expected = 0; i < replayed; ++i, ++expected) {
            // If record 50 was lost, this skips its number once: replayed record 50 is then
            // compared with recorded record 51, and so on to the end.
            expected += c.recordLost && expected == kFailing;
            tagGpsLogItem record{};
            ASSERT_EQ(1, m_ctrl.PlayLog(&record));
            EXPECT_EQ(kX, record.x) << i;
            EXPECT_EQ(kY + 540 * expected, record.y) << i;
            EXPECT_EQ(expected, record.extra[0]) << i;
        }
        m_ctrl.DeInitPLAYFile();
        tagTrackPointsForDisp* track = nullptr;
        ASSERT_EQ(0, m_ctrl.InitEntireTrackPointsForDisp(WideText(LogPath().c_str()), &track));
        ASSERT_EQ(static_cast<uint32_t>(kRecords - 1), track->pointCount);  // point 50 is lost in both
        for (int i = 0; i < kRecords - 1; ++i) {
            // Points 0 to 49 match their records, and from there each point belongs to the record
            // one further on.
            EXPECT_EQ(kY + 540 * (i < kFailing ? i : i + 1), track->points[i].y) << i;
        }
        m_ctrl.DeInitEntireTrackPointsForDisp(track);
    }
}

// --- replay -----------------------------------------------------------------------------------

class TrackLogReplayTest : public TrackLogCtrlTest {
protected:
    std::string Write(const fixtures::TrackLogContent& content, const std::string& name = "replay.log") {
        return m_dir.Write(name, fixtures::TrackLogBytes(content));
    }
    // Speeds 10, 11 and 12 tell the records apart. The single display point makes this a finished
    // log, and tests that need an unfinished one clear it.
    static fixtures::TrackLogContent ThreeRecords() {
        fixtures::TrackLogContent content;
        for (int i = 0; i < 3; ++i) {
            content.records.push_back({kX + i, kY + 100 * i, 'A', static_cast<uint8_t>(10 + i), 45, 0x33});
        }
        content.points = {{kX, kY}};
        return content;
    }
};

TEST_F(TrackLogReplayTest, ReplayOfThreeRecordsWrapsAround) {
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(Write(ThreeRecords()).c_str())));
    std::vector<int> speeds;
    for (int i = 0; i < 5; ++i) {
        tagGpsLogItem record{};
        ASSERT_EQ(1, m_ctrl.PlayLog(&record));
        speeds.push_back(record.speed);
        // Byte 35 is the last of the record, so the whole record was read.
        EXPECT_EQ(0x33, record.extra[35]);
    }
    // After the third record the replay goes back to the first without reporting an end.
    EXPECT_EQ((std::vector<int>{10, 11, 12, 10, 11}), speeds);
    EXPECT_EQ(52u + 3 * 48 + 8, m_ctrl.GetCurrentFileSize());
    EXPECT_EQ(1, m_ctrl.DeInitPLAYFile());
    // Closing twice is harmless, but the second call returns 0 since nothing is open.
    EXPECT_EQ(0, m_ctrl.DeInitPLAYFile());
}

TEST_F(TrackLogReplayTest, AnUnreadableRecordLeavesTheRecordAndReportsNothingRead) {
    const std::string path = Write(ThreeRecords());
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(path.c_str())));
    // The file is shortened after opening, so the controller still counts three records while only
    // one and 10 bytes of the next are there.
    std::filesystem::resize_file(path, 52 + 48 + 10);
    tagGpsLogItem record = Record(0, 99);
    EXPECT_EQ(1, m_ctrl.PlayLog(&record));
    EXPECT_EQ(10, record.speed);
    // A marker: if a failed read touched the caller's record, the 99 would be gone.
    record.speed = 99;
    EXPECT_EQ(0, m_ctrl.PlayLog(&record));
    EXPECT_EQ(99, record.speed);
    std::filesystem::remove(path);
    EXPECT_EQ(0, m_ctrl.PlayLog(&record));
    EXPECT_EQ(99, record.speed);
}

TEST_F(TrackLogReplayTest, ARecordCutShortIsNoRecord) {
    // An unfinished log whose count names a third record of which 20 bytes are there.
    fixtures::TrackLogContent content = ThreeRecords();
    content.points.clear();
    const std::string path = Write(content);
    // Here the file is short before it is opened, so opening itself lowers the count to the two
    // whole records, and the replay wraps after them.
    std::filesystem::resize_file(path, 52 + 2 * 48 + 20);
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(path.c_str())));
    EXPECT_EQ(2, m_ctrl.GetHeader().recordCount);
    std::vector<int> speeds;
    for (int i = 0; i < 3; ++i) {
        tagGpsLogItem record{};
        ASSERT_EQ(1, m_ctrl.PlayLog(&record));
        speeds.push_back(record.speed);
    }
    EXPECT_EQ((std::vector<int>{10, 11, 10}), speeds);
}

TEST_F(TrackLogReplayTest, WrongVersionShortHeaderAndBusyControllerAreRefused) {
    fixtures::TrackLogContent wrong = ThreeRecords();
    wrong.version = "Q6TRACKLOG_1_0_20080622";
    EXPECT_EQ(0, m_ctrl.InitPLAYFile(WideText(Write(wrong).c_str())));
    // 51 bytes is one less than the header.
    EXPECT_EQ(0, m_ctrl.InitPLAYFile(WideText(m_dir.Write("short.log", std::string(51, 'Q')).c_str())));
    EXPECT_EQ(0, m_ctrl.InitPLAYFile(WideText(m_dir.File("missing.log").c_str())));
    EXPECT_EQ(CTrackLogCtrl::TRACK_LOG_IDLE, m_ctrl.GetMode());
    ASSERT_EQ(1, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart));
    EXPECT_EQ(0, m_ctrl.InitPLAYFile(WideText(Write(ThreeRecords()).c_str())));
    tagGpsLogItem record{};
    EXPECT_EQ(0, m_ctrl.PlayLog(&record));
    m_ctrl.DeInitRECFile(nullptr, nullptr);
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(Write(ThreeRecords()).c_str())));
    // The recording above was closed without records, so its file is gone, and only the running
    // replay can be the reason for this refusal.
    EXPECT_EQ(0, m_ctrl.InitRECFile(WideText(LogPath().c_str()), kStart));
}

TEST_F(TrackLogReplayTest, RoutePointsAreReadUpToTheCapacityWithTerminatedNames) {
    fixtures::TrackLogContent content = ThreeRecords();
    content.withRoute = true;
    content.start = {kX, kY, std::string(64, 'S')};  // fills the name field without a terminator
    content.targets = {{kX + 1, kY + 1, "T1"}, {kX + 2, kY + 2, "T2"}, {kX + 3, kY + 3, "T3"}};
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(Write(content).c_str())));
    tagRoutePointInfo start{};
    tagRoutePointInfo targets[2] = {};
    // Goes in as the room in the array and comes back as the number of targets filled in. The log
    // has three, so the third is left out and nothing is written past the array.
    int count = 2;
    EXPECT_EQ(1, m_ctrl.GetRoutePointInfo(&start, targets, &count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(1u, start.kind);
    // The field holds 64 units, all of them 'S'. The last is given up for the terminator, which
    // leaves 63.
    EXPECT_EQ(std::string(63, 'S'), fixtures::Narrow(start.name));
    EXPECT_EQ(kX + 2, targets[1].x);
    EXPECT_EQ("T2", fixtures::Narrow(targets[1].name));
}

TEST_F(TrackLogReplayTest, WithoutARouteSectionNoTargetIsReported) {
    ASSERT_EQ(1, m_ctrl.InitPLAYFile(WideText(Write(ThreeRecords()).c_str())));
    tagRoutePointInfo targets[4] = {};
    int count = 4;
    // A log without a route is not an error: the result is 1 with a count of 0. It is 0 only once
    // no replay is open.
    EXPECT_EQ(1, m_ctrl.GetRoutePointInfo(nullptr, targets, &count));
    EXPECT_EQ(0, count);
    m_ctrl.DeInitPLAYFile();
    EXPECT_EQ(0, m_ctrl.GetRoutePointInfo(nullptr, targets, &count));
}

// --- display tracks ---------------------------------------------------------------------------

TEST_F(TrackLogReplayTest, AFourthTrackIsRefusedAndAFreedColourIsReusedByTheNextTrackPlacedLast) {
    std::vector<std::string> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(Write(ThreeRecords(), "t" + std::to_string(i) + ".log"));
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, m_ctrl.InitEntireTrackPointsForDisp(WideText(paths[i].c_str()), nullptr));
    }
    // Three tracks are the limit. A full list gives -2, while a file that cannot be used gives -1.
    EXPECT_EQ(-2, m_ctrl.InitEntireTrackPointsForDisp(WideText(paths[3].c_str()), nullptr));
    EXPECT_EQ(1, m_ctrl.DeInitEntireTrackPointsForDispByID(1));
    tagTrackPointsForDisp* added = nullptr;
    ASSERT_EQ(0, m_ctrl.InitEntireTrackPointsForDisp(WideText(paths[3].c_str()), &added));
    // The new track takes the freed colour 1 but goes to the end of the list, so list position and
    // colour index differ from here on.
    EXPECT_EQ(1u, added->colourIndex);
    EXPECT_EQ(0xD4FC3Eu, added->colour);
    const uint32_t expectedOrder[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        tagTrackPointsForDisp* track = nullptr;
        ASSERT_EQ(1, m_ctrl.GetDispTrackInfo(i, &track));
        EXPECT_EQ(expectedOrder[i], track->colourIndex);
    }
    tagTrackPointsForDisp* track = nullptr;
    EXPECT_EQ(0, m_ctrl.GetDispTrackInfo(3, &track));
    EXPECT_EQ(0, m_ctrl.GetDispTrackInfo(-1, &track));
    int id = -1;
    std::string upper = paths[3];
    // Changes the case of the file name only: the path is compared without regard to case.
    upper.replace(upper.size() - 6, 6, "T3.LOG");
    ASSERT_EQ(1, m_ctrl.GetIDByFilePath(WideText(upper.c_str()), &id, &track));
    // The number returned is the position in the list, 2, and not the track's colour index, which
    // is 1.
    EXPECT_EQ(2, id);
    EXPECT_EQ(added, track);
}

TEST_F(TrackLogReplayTest, ATrackWithColourIndexTwoLoadedAloneIsFreedById) {
    for (int i = 0; i < 3; ++i) {
        m_ctrl.InitEntireTrackPointsForDisp(
            WideText(Write(ThreeRecords(), "t" + std::to_string(i) + ".log").c_str()), nullptr);
    }
    ASSERT_EQ(1, m_ctrl.DeInitEntireTrackPointsForDispByID(0));
    ASSERT_EQ(1, m_ctrl.DeInitEntireTrackPointsForDispByID(1));
    ASSERT_EQ(1, m_ctrl.GetDispTrackCount());
    // Tracks are freed by colour index: the one left has index 2 although it is now first in the
    // list, and 3 matches none.
    EXPECT_EQ(0, m_ctrl.DeInitEntireTrackPointsForDispByID(3));
    EXPECT_EQ(1, m_ctrl.DeInitEntireTrackPointsForDispByID(2));
    EXPECT_EQ(0, m_ctrl.GetDispTrackCount());
    EXPECT_EQ(0, m_ctrl.DeInitEntireTrackPointsForDispByID(2));
}

TEST_F(TrackLogReplayTest, UnfinishedOrShortDisplayFilesAreRefused) {
    fixtures::TrackLogContent noPoints = ThreeRecords();
    noPoints.points.clear();
    EXPECT_EQ(-1, m_ctrl.InitEntireTrackPointsForDisp(WideText(Write(noPoints, "a.log").c_str()), nullptr));
    std::string shortPoints = fixtures::TrackLogBytes(ThreeRecords());
    // Raises the low byte of the count only, so the second point would have to be read past the
    // end of the file.
    shortPoints[TrackLogLayout::kPointCount] = 2;  // two points, one present
    EXPECT_EQ(-1, m_ctrl.InitEntireTrackPointsForDisp(WideText(m_dir.Write("b.log", shortPoints).c_str()),
                                                      nullptr));
    std::string farOffset = fixtures::TrackLogBytes(ThreeRecords());
    // The offset is stored low byte first, so this sets its highest byte and points far beyond the
    // end of the file.
    farOffset[TrackLogLayout::kPoints + 3] = '\x7F';
    EXPECT_EQ(
        -1, m_ctrl.InitEntireTrackPointsForDisp(WideText(m_dir.Write("c.log", farOffset).c_str()), nullptr));
    EXPECT_EQ(-1, m_ctrl.InitEntireTrackPointsForDisp(nullptr, nullptr));
    // None of the refused files may take up one of the three places.
    EXPECT_EQ(0, m_ctrl.GetDispTrackCount());
    EXPECT_EQ(0, m_ctrl.DeInitEntireTrackPointsForDisp(nullptr));
}

}  // namespace
