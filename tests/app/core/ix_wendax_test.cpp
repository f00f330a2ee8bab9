// The application object's frame work: converted fixes from the position service, external
// commands and the process core pass. The position service is played by a local socket stand-in.
#include "app/core/ix_wendax.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <vector>

#include "app/functions/core_function_app.h"
#include "app/functions/function_apps.h"
#include "app/core/wendax_core_data.h"
#include "foundation/tick_clock.h"
#include "host/gps_satellite.h"
#include "host/position_device.h"
#include "host/process_core.h"
#include "host/socket_clients.h"
#include "host/time_core.h"
#include "tests/fixtures/host_port.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"

namespace {

using fixtures::Bytes;
using fixtures::LocationMessage;
using fixtures::WideText;

// Every device update the position device sends.
class DeviceUpdates : public CGPSServiceNote {
public:
    // Without this flag the note would not be sent the device updates.
    DeviceUpdates() { SetNoteFlags(kDeviceUpdate); }
    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override {
        // Both records are copied, so each entry keeps the values of its own update.
        raw_.push_back(*raw);
        processed_.push_back(*processed);
        return 0;
    }
    std::vector<SCPS_BASE_RAWINFO> raw_;
    std::vector<SCPS_BASE_RIPINFO> processed_;
};

// The angle comes before the position here, unlike in LocationMessage, so a test can vary it
// alone. Latitude stands before longitude in both.
Bytes Location(int status, int angle = 90, int latitude = 31230000, int longitude = 121470000) {
    return LocationMessage(status, latitude, longitude, angle, 15, 50, 7, 0);
}

// Joins messages for a single send, so that several wait at the client when UpdateGPS reads.
Bytes Concat(std::initializer_list<Bytes> messages) {
    Bytes out;
    for (const Bytes& m : messages) {
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

class UpdateGpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clients are global and may still hold the connection of an earlier test, so they are
        // closed before the new one is made.
        gps_source_client.Close();
        gps_encryption_client.Close();
        ASSERT_EQ(ExtIPCGInit(WideText(position.dir().c_str()), WideText(position.name().c_str())), 1);
        ASSERT_TRUE(position.AcceptClients());
        g_pCoreData = new CWendaxCoreData(WideText(root.File("").c_str()));
        // The satellite table is global too and would carry entries over from the test before.
        ClearGpsSatellites(g_gps_satellite);
    }
    void TearDown() override {
        delete g_pCoreData;
        g_pCoreData = nullptr;
    }

    fixtures::ScratchDir root;
    fixtures::HostPort position{"gps"};
    DeviceUpdates updates;
};

// One call skips the message of type 7 and takes one location; the second location waits for the
// next call, and the third call finds nothing.
TEST_F(UpdateGpsTest, TakesTheFirstLocationAfterOtherMessagesAndLeavesTheNext) {
    ASSERT_TRUE(position.SendToReceiver(
        Concat({fixtures::Message(7, Bytes(12, 0)), Location('A', 90, 1, 2), Location('A', 90, 3, 4)})));
    g_obApp.UpdateGPS();
    ASSERT_EQ(updates.processed_.size(), 1u);
    // Latitude goes to y and longitude to x.
    EXPECT_EQ(updates.processed_[0].y, 1);
    EXPECT_EQ(updates.processed_[0].x, 2);
    g_obApp.UpdateGPS();
    ASSERT_EQ(updates.processed_.size(), 2u);
    EXPECT_EQ(updates.processed_[1].y, 3);
    g_obApp.UpdateGPS();
    EXPECT_EQ(updates.processed_.size(), 2u);
}

// The first call uses up both messages without an update, and they do not hold up the location
// sent later.
TEST_F(UpdateGpsTest, OnlyOtherMessagesAreDiscarded) {
    ASSERT_TRUE(position.SendToReceiver(Concat({fixtures::Message(7), fixtures::Message(9, Bytes(4, 1))})));
    g_obApp.UpdateGPS();
    EXPECT_TRUE(updates.processed_.empty());
    ASSERT_TRUE(position.SendToReceiver(Location('A')));
    g_obApp.UpdateGPS();
    EXPECT_EQ(updates.processed_.size(), 1u);
}

TEST_F(UpdateGpsTest, FixFillsBothRecords) {
    // Fourteen used satellites are two more than the used list can take, while all fourteen fit
    // the list of those in view.
    for (int prn = 1; prn <= 14; ++prn) {
        AddGpsSatellite(g_gps_satellite, SGpsSatellite{1, prn, 10 + prn, 300 + prn, 20 + prn});
    }
    ASSERT_TRUE(position.SendToReceiver(LocationMessage('A', 31230000, 121470000, 90, -15, 55, 9, 0)));
    g_obApp.UpdateGPS();
    ASSERT_EQ(updates.processed_.size(), 1u);
    const SCPS_BASE_RIPINFO& p = updates.processed_[0];
    EXPECT_EQ(p.x, 121470000);
    EXPECT_EQ(p.y, 31230000);
    EXPECT_EQ(p.speed, 55);
    // The angle 90 sent above becomes 360 - 90 = 270.
    EXPECT_EQ(p.heading, 270);
    EXPECT_EQ(p.status, 'A');
    EXPECT_EQ(p.accuracy, 9);

    const SCPS_BASE_RAWINFO& r = updates.raw_[0];
    EXPECT_EQ(r.status, 'A');
    EXPECT_EQ(r.altitude, -15.0);
    EXPECT_EQ(r.satellitesInView, 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(r.satellites[i].prn, i + 1);
        EXPECT_EQ(r.satellites[i].elevation, 11 + i);
        EXPECT_EQ(r.satellites[i].azimuth, 301 + i);
        EXPECT_EQ(r.satellites[i].snr, 21 + i);
    }
    for (int i = 0; i < kUsedSatelliteCapacity; ++i) {
        EXPECT_EQ(r.usedSatellites[i], i + 1);  // only the first 12 used ones are listed
    }
    // The position and the direction go only into the processed record; these fields of the raw
    // one stay 0.
    EXPECT_EQ(r.latitude, 0.0);
    EXPECT_EQ(r.course, 0);

    // Without a host the UTC time is 0: the local time of the epoch.
    time_t epoch = 0;
    tm local{};
    localtime_r(&epoch, &local);
    EXPECT_EQ(r.year, local.tm_year + 1900);
    EXPECT_EQ(r.month, local.tm_mon + 1);
    EXPECT_EQ(r.day, local.tm_mday);
    EXPECT_EQ(r.hour, local.tm_hour);
    EXPECT_EQ(r.minute, local.tm_min);
    EXPECT_EQ(r.second, local.tm_sec);
}

TEST_F(UpdateGpsTest, UsedListSkipsUnusedSatellitesAndAFullTableGivesTwentyRecords) {
    g_gps_satellite.count = kGpsSatelliteCapacity;
    for (int i = 0; i < kGpsSatelliteCapacity; ++i) {
        // The first field marks a satellite as used. Even indices get 1, so the used ones have the
        // odd numbers 1, 3, 5 and so on.
        g_gps_satellite.entries[i] = SGpsSatellite{(i + 1) % 2, i + 1, 0, 0, 0};
    }
    ASSERT_TRUE(position.SendToReceiver(Location('A')));
    g_obApp.UpdateGPS();
    ASSERT_EQ(updates.raw_.size(), 1u);
    const SCPS_BASE_RAWINFO& r = updates.raw_[0];
    EXPECT_EQ(r.satellitesInView, kSatelliteInViewCapacity);
    EXPECT_EQ(r.satellites[19].prn, 20);
    // The twenty records listed hold ten used satellites, so the last two of the twelve places
    // stay 0.
    const int used[] = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    for (int i = 0; i < kUsedSatelliteCapacity; ++i) {
        EXPECT_EQ(r.usedSatellites[i], i < 10 ? used[i] : 0) << i;
    }
}

// The heading is 360 minus the angle, brought into 0 to 359. So 359 gives 1, 450 gives -90 and
// then 270, and 360 gives 0 and not 360.
TEST_F(UpdateGpsTest, HeadingIsCounterClockwiseFromNorth) {
    struct Case {
        int angle, heading;
    } cases[] = {{0, 0}, {90, 270}, {180, 180}, {359, 1}, {360, 0}, {450, 270}, {-90, 90}, {-720, 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(position.SendToReceiver(Location('A', c.angle)));
        g_obApp.UpdateGPS();
        ASSERT_FALSE(updates.processed_.empty());
        EXPECT_EQ(updates.processed_.back().heading, c.heading) << c.angle;
    }
}

// The command's id and text are kept beforehand, and the message with status F supplies its
// position. The result is a pending command in the core data, and no device update is sent.
TEST_F(UpdateGpsTest, StatusFRunsTheKeptCommandInsteadOfPassingTheFix) {
    g_obApp.SavecommandX(5, WideText("navigate"));
    ASSERT_TRUE(position.SendToReceiver(Location('F', 90, 31000001, 121000002)));
    g_obApp.UpdateGPS();
    EXPECT_TRUE(updates.processed_.empty());
    const SExternalCommandRecord& command = g_pCoreData->GetCommandData();
    EXPECT_TRUE(g_pCoreData->IsCommandPending());
    EXPECT_EQ(command.id, 5);
    EXPECT_EQ(command.x, 121000002);
    EXPECT_EQ(command.y, 31000001);
    EXPECT_EQ(fixtures::Narrow(command.text), "navigate");
}

// The location must stay unread while there is no core data. The second call then still finds it,
// which gives exactly one update.
TEST_F(UpdateGpsTest, WithoutCoreDataTheFixWaits) {
    delete g_pCoreData;
    g_pCoreData = nullptr;
    ASSERT_TRUE(position.SendToReceiver(Location('A')));
    g_obApp.UpdateGPS();
    g_pCoreData = new CWendaxCoreData(WideText(root.File("").c_str()));
    g_obApp.UpdateGPS();
    EXPECT_EQ(updates.processed_.size(), 1u);
}

// The second call runs on a client already lost, and it must give no update either.
TEST_F(UpdateGpsTest, LostServiceGivesNoFix) {
    position.DropClients();
    g_obApp.UpdateGPS();
    g_obApp.UpdateGPS();
    EXPECT_FALSE(gps_encryption_client.IsAvailable());
    EXPECT_TRUE(updates.processed_.empty());
}

TEST(IxWendaxTest, SavedCommandTextIsCutToSixtyThreeUnits) {
    // A hundred units are more than the kept text takes; 63 are kept.
    std::vector<unsigned short> units(100, 'q');
    g_obApp.SavecommandX(4, WideText(units));
    EXPECT_EQ(g_obApp.GetSavedCommandId(), 4);
    EXPECT_EQ(fixtures::Narrow(g_obApp.GetSavedCommandText()), std::string(63, 'q'));
    // A null text replaces the kept one with an empty text, so nothing of the old command remains.
    g_obApp.SavecommandX(6, nullptr);
    EXPECT_EQ(g_obApp.GetSavedCommandText()[0], 0);
}

// A process that counts its passes.
class CountingProcess : public CBaseProcess {
public:
    explicit CountingProcess(int* passes) : CBaseProcess(300), m_passes(passes) {}
    int DoFunction() override {
        ++*m_passes;
        // Keeps the process in the core for the next pass.
        return PROCESS_CONTINUE;
    }

private:
    int* m_passes;
};

// The tick is a global because the tick source is a plain function, which can carry no state of
// its own.
unsigned int g_fakeTick = 0;
unsigned int FakeTick() {
    return g_fakeTick;
}

// The clock moves on by the same step before both passes, so the foreground switch is the only
// thing that can explain why the first does not run the process and the second does.
TEST(IxWendaxTest, ProcessCoreRunsOnlyAfterTheForegroundSwitch) {
    g_fakeTick = MProcessClockBaseTick() + 1000;
    MSetTickSource(FakeTick);
    int passes = 0;
    auto* process = new CountingProcess(&passes);
    auto* seed = new CProcessSeed();
    seed->Assign(SEED_RUNNING);
    process->SetSeed(seed);
    g_ProcessCore.InsertProcess(process, PROCESS_INSERT_BACK);

    g_fakeTick += 100;
    g_obApp.MainProc();
    EXPECT_EQ(passes, 0);
    g_obCoreFunctionApp.ChangeForeground();
    g_fakeTick += 100;
    g_obApp.MainProc();
    EXPECT_EQ(passes, 1);

    // The process core and the tick source are global, so the process is removed, running is
    // switched off and the real clock is restored for the tests that follow.
    g_ProcessCore.DeleteProcess(process);
    g_ProcessCore.SetRunning(0);
    MSetTickSource(nullptr);
}

TEST(IxWendaxTest, InitMLibCreatesTheCoreDataWithTheDataRoot) {
    fixtures::ScratchDir dir;
    EXPECT_EQ(g_obApp.InitMLib(nullptr, WideText(dir.File("").c_str())), 1);
    ASSERT_NE(g_pCoreData, nullptr);
    EXPECT_EQ(fixtures::Narrow(g_pCoreData->GetFolder(SWendaxCfg_Environment::PATH_ROOT)), dir.File(""));
    g_obApp.ReleaseMLib();
}

// A refused root must leave no trace: the core data pointer is the one from before, and no folder
// was made on disk.
TEST(IxWendaxTest, InitMLibRefusesARootWhoseFoldersDoNotFitBeforeMakingAnything) {
    fixtures::ScratchDir dir;
    // The folder name alone has 260 units, and it is not created here, so the scratch folder is
    // empty unless InitMLib makes something.
    const std::string root = dir.File(std::string(260, 'r')) + "/";
    CWendaxCoreData* const before = g_pCoreData;
    EXPECT_EQ(g_obApp.InitMLib(nullptr, WideText(root.c_str())), 0);
    EXPECT_EQ(g_pCoreData, before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("")));
}

}  // namespace
