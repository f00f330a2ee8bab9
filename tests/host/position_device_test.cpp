#include "host/position_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/nmea_parser.h"
#include "tests/fixtures/json_fields.h"
#include "tests/fixtures/nmea_sentence.h"
#include "tests/fixtures/required.h"

namespace {

using fixtures::NmeaSentence;

// A listener that keeps every notification; onNote runs inside ServiceNote.
class RecordingListener final : public CGPSServiceNote {
public:
    struct Note {
        SCPS_BASE_RAWINFO* raw;
        SCPS_BASE_RIPINFO* processedPointer;
        SCPS_BASE_RIPINFO processed;
    };

    explicit RecordingListener(int flags, std::vector<const RecordingListener*>* callOrder = nullptr)
        : m_callOrder(callOrder) {
        SetNoteFlags(flags);
    }

    int ServiceNote(SCPS_BASE_RAWINFO* raw, SCPS_BASE_RIPINFO* processed) override {
        notes.push_back({raw, processed, processed ? *processed : SCPS_BASE_RIPINFO{}});
        if (m_callOrder) {
            m_callOrder->push_back(this);
        }
        if (onNote) {
            onNote();
        }
        return 0;
    }

    std::vector<Note> notes;
    std::function<void()> onNote;

private:
    std::vector<const RecordingListener*>* m_callOrder;
};

int Feed(CPositionDevice& device, const std::string& bytes) {
    return device.PassRawGPSData(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
}

// One RMC fix at 31.2354 N, 121.5083 E with the course field as given.
std::string RmcFix(char status, const std::string& course) {
    return NmeaSentence(std::string("GPRMC,074155.799,") + status + ",3114.1234,N,12130.5000,E,10.0," +
                        course + ",250215,,");
}
std::string RmcFix(char status, int course) {
    return RmcFix(status, std::to_string(course));
}

TEST(PositionDeviceTest, FirstThreeInvalidFixesInARowAreDropped) {
    struct Step {
        char status;
        int course;
        bool notified;
        int heading;  // of the notification
    };
    const std::vector<Step> steps = {
        {'V', 10, false, 0}, {'A', 90, true, 270}, {'V', 10, false, 0},  {'V', 10, false, 0},
        {'V', 10, false, 0}, {'V', 10, true, 270}, {'V', 20, true, 270}, {'A', 180, true, 180},
        {'V', 10, false, 0}, {'V', 10, false, 0},  {'V', 10, false, 0},  {'V', 10, true, 180},
    };
    CPositionDevice device;
    RecordingListener listener(CGPSServiceNote::kDeviceUpdate);
    for (size_t i = 0; i < steps.size(); ++i) {
        size_t before = listener.notes.size();
        Feed(device, RmcFix(steps[i].status, steps[i].course));
        ASSERT_EQ(listener.notes.size(), before + (steps[i].notified ? 1 : 0)) << "step " << i;
        if (steps[i].notified) {
            const SCPS_BASE_RIPINFO& fix = listener.notes.back().processed;
            EXPECT_EQ(fix.heading, steps[i].heading) << "step " << i;
            EXPECT_EQ(fix.status, steps[i].status) << "step " << i;
            EXPECT_EQ(fix.speed, steps[i].status == 'A' ? 18 : 0) << "step " << i;
            EXPECT_EQ(fix.accuracy, 0) << "step " << i;
            EXPECT_EQ(listener.notes.back().raw, &device.GetRawInfo()) << "step " << i;
            EXPECT_EQ(listener.notes.back().processedPointer, &device.GetRipInfo()) << "step " << i;
        }
    }
}

TEST(PositionDeviceTest, HeadingIsCourseTurnedCounterClockwise) {
    struct Case {
        int course;
        int heading;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {90, 270}, {270, 90}, {359, 1}, {360, 0}, {400, 320}}) {
        CPositionDevice device;
        Feed(device, RmcFix('A', c.course));
        EXPECT_EQ(device.GetRipInfo().heading, c.heading) << c.course;
    }
}

TEST(PositionDeviceTest, FixWithoutCourseKeepsTheHeadingOfTheLastFix) {
    struct Step {
        char status;
        const char* course;
        int heading;
    };
    const std::vector<Step> steps = {
        {'A', "90", 270}, {'A', "", 270}, {'A', "", 270}, {'A', "180", 180}, {'A', "", 180}, {'A', "0", 0},
    };
    CPositionDevice device;
    RecordingListener listener(CGPSServiceNote::kDeviceUpdate);
    for (size_t i = 0; i < steps.size(); ++i) {
        Feed(device, RmcFix(steps[i].status, steps[i].course));
        ASSERT_EQ(listener.notes.size(), i + 1);
        EXPECT_EQ(listener.notes.back().processed.heading, steps[i].heading) << "step " << i;
    }
}

TEST(PositionDeviceTest, NmeaCoordinatesBecomeMicroDegrees) {
    struct Case {
        const char* latitude;
        char north;
        const char* longitude;
        char east;
        int x, y;
    };
    const std::vector<Case> cases = {
        {"3114.1234", 'N', "12130.5000", 'E', 121508333, 31235390},
        {"3114.1234", 'S', "12130.5000", 'W', -121508333, -31235390},
        {"0000.6000", 'N', "00001.2000", 'E', 20000, 10000},
    };
    for (const Case& c : cases) {
        CPositionDevice device;
        Feed(device, NmeaSentence(std::string("GPRMC,1,A,") + c.latitude + "," + c.north + "," + c.longitude +
                                  "," + c.east + ",0,0,250215,,"));
        EXPECT_EQ(device.GetRipInfo().x, c.x) << c.longitude << c.east;
        EXPECT_EQ(device.GetRipInfo().y, c.y) << c.latitude << c.north;
    }
}

TEST(PositionDeviceTest, ListenersReceiveOnlyTheKindsTheirFlagsName) {
    struct Case {
        int flags;
        std::vector<int> kinds;  // in the order the notifications go out below
    };
    const std::vector<Case> cases = {
        {0, {}},
        {1, {CGPSServiceNote::kBroadcastFix}},
        {2, {CGPSServiceNote::kSimulatedPosition}},
        {4, {CGPSServiceNote::kImitatedPosition}},
        {8, {CGPSServiceNote::kDeviceUpdate}},
        {9, {CGPSServiceNote::kBroadcastFix, CGPSServiceNote::kDeviceUpdate}},
        {15,
         {CGPSServiceNote::kBroadcastFix, CGPSServiceNote::kSimulatedPosition,
          CGPSServiceNote::kImitatedPosition, CGPSServiceNote::kDeviceUpdate}},
    };
    std::vector<std::unique_ptr<RecordingListener>> listeners;
    for (const Case& c : cases) {
        listeners.push_back(std::make_unique<RecordingListener>(c.flags));
    }
    CPositionDevice device;
    SCPS_BASE_RAWINFO raw{};
    SCPS_BASE_RIPINFO broadcast{1, 2, 3, 4, 'A', {}, 5};
    SCPS_BASE_RIPINFO simulated{6, 7, 8, 9, 'S', {}, 0};
    SCPS_BASE_RIPINFO imitated{10, 11, 12, 13, 'I', {}, 0};
    SCPS_BASE_RIPINFO ready{14, 15, 16, 17, 'A', {}, 18};
    EXPECT_EQ(CPositionDevice::SendGPSData(&raw, &broadcast), 1);
    EXPECT_EQ(device.SimulateGPSData(&simulated), 1);
    EXPECT_EQ(CPositionDevice::ImitateGPSData(&imitated), 1);
    EXPECT_EQ(device.PassRawGPSData(&raw, &ready), 1);
    // Null records publish nothing.
    EXPECT_EQ(CPositionDevice::SendGPSData(nullptr, &broadcast), 1);
    EXPECT_EQ(CPositionDevice::SendGPSData(&raw, nullptr), 1);
    EXPECT_EQ(device.SimulateGPSData(nullptr), 1);
    EXPECT_EQ(CPositionDevice::ImitateGPSData(nullptr), 1);

    const std::vector<std::pair<SCPS_BASE_RAWINFO*, SCPS_BASE_RIPINFO*>> sent = {
        {&raw, &broadcast}, {nullptr, &simulated}, {nullptr, &imitated}, {nullptr, nullptr}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::vector<RecordingListener::Note>& notes = listeners[i]->notes;
        ASSERT_EQ(notes.size(), cases[i].kinds.size()) << "flags " << cases[i].flags;
        for (size_t n = 0; n < notes.size(); ++n) {
            int kind = cases[i].kinds[n];
            if (kind == CGPSServiceNote::kDeviceUpdate) {
                EXPECT_EQ(notes[n].raw, &device.GetRawInfo());
                EXPECT_EQ(notes[n].processedPointer, &device.GetRipInfo());
                EXPECT_EQ(notes[n].processed.accuracy, 18);
                continue;
            }
            const auto& expected = sent[kind == 1 ? 0 : kind == 2 ? 1 : 2];
            EXPECT_EQ(notes[n].raw, expected.first) << "flags " << cases[i].flags << " kind " << kind;
            EXPECT_EQ(notes[n].processedPointer, expected.second)
                << "flags " << cases[i].flags << " kind " << kind;
        }
    }
}

TEST(PositionDeviceTest, ReadyFixesAreRefusedOnceNmeaBytesCame) {
    CPositionDevice device;
    RecordingListener listener(CGPSServiceNote::kDeviceUpdate);
    SCPS_BASE_RAWINFO raw{};
    raw.altitude = 12.0;
    SCPS_BASE_RIPINFO processed{121000000, 31000000, 40, 90, 'A', {}, 7};
    EXPECT_EQ(device.PassRawGPSData(nullptr, &processed), 0);
    EXPECT_EQ(device.PassRawGPSData(&raw, &processed), 1);
    EXPECT_EQ(device.GetRipInfo().x, 121000000);
    EXPECT_EQ(device.GetRawInfo().altitude, 12.0);
    ASSERT_EQ(listener.notes.size(), 1u);
    EXPECT_EQ(listener.notes[0].processed.accuracy, 7);

    EXPECT_EQ(Feed(device, ""), 0);  // no bytes, but the assembler now exists
    EXPECT_NE(device.GetNmeaAssembler(), nullptr);
    processed.x = 1;
    EXPECT_EQ(device.PassRawGPSData(&raw, &processed), 0);
    EXPECT_EQ(listener.notes.size(), 1u);
    EXPECT_EQ(device.GetRipInfo().x, 121000000);

    device.Release();
    EXPECT_EQ(device.GetNmeaAssembler(), nullptr);
    EXPECT_EQ(device.PassRawGPSData(&raw, &processed), 1);
    EXPECT_EQ(listener.notes.size(), 2u);
}

TEST(PositionDeviceTest, SignalLevelFollowsTheUsedSatellites) {
    struct Case {
        char status;
        int used;
        int level;
    };
    for (const Case& c : std::vector<Case>{
             {'V', 8, 0}, {'A', 0, 1}, {'A', 3, 1}, {'A', 4, 2}, {'A', 5, 3}, {'A', 6, 4}, {'A', 12, 4}}) {
        SCPS_BASE_RAWINFO raw{};
        raw.status = c.status;
        for (int i = 0; i < c.used; ++i) {
            raw.usedSatellites[kUsedSatelliteCapacity - 1 - i] = static_cast<unsigned char>(i + 1);
        }
        EXPECT_EQ(CPositionDevice::CalcGpsIntensity(&raw), c.level) << c.status << c.used;
    }
    EXPECT_EQ(CPositionDevice::CalcGpsIntensity(nullptr), 255);
}

// A device whose valid NMEA fixes are moved to a fixed place.
class MovingDevice : public CPositionDevice {
public:
    int calls = 0;

protected:
    int transferUCM2(SCPS_BASE_RAWINFO*, double* x, double* y) override {
        ++calls;
        *x = 1000.9;
        *y = -2000.9;
        return 1;
    }
};

TEST(PositionDeviceTest, ReplacedPositionAppliesToValidFixesOnly) {
    MovingDevice device;
    Feed(device, RmcFix('A', 0));
    EXPECT_EQ(device.calls, 1);
    EXPECT_EQ(device.GetRipInfo().x, 1000);
    EXPECT_EQ(device.GetRipInfo().y, -2000);
    for (int i = 0; i < 4; ++i) {
        Feed(device, RmcFix('V', 0));
    }
    EXPECT_EQ(device.calls, 1);
    EXPECT_EQ(device.GetRipInfo().x, 121508333);
}

TEST(GpsListenerTest, RegistrationOrderAndConnectDisconnect) {
    std::vector<const RecordingListener*> order;
    RecordingListener a(1, &order);
    RecordingListener b(1, &order);
    auto c = std::make_unique<RecordingListener>(1, &order);
    SCPS_BASE_RAWINFO raw{};
    SCPS_BASE_RIPINFO fix{};
    auto broadcast = [&] {
        order.clear();
        CPositionDevice::SendGPSData(&raw, &fix);
        return order;
    };
    using Order = std::vector<const RecordingListener*>;
    EXPECT_EQ(broadcast(), (Order{&a, &b, c.get()}));
    b.Disconnect();
    EXPECT_FALSE(b.IsConnected());
    EXPECT_EQ(broadcast(), (Order{&a, c.get()}));
    b.Connect();
    b.Connect();
    EXPECT_EQ(broadcast(), (Order{&a, c.get(), &b}));
    c.reset();
    EXPECT_EQ(broadcast(), (Order{&a, &b}));
    a.Disconnect();
    a.Disconnect();
    EXPECT_EQ(broadcast(), (Order{&b}));
}

TEST(GpsListenerTest, ListenersMayChangeTheListWhileBeingNotified) {
    std::vector<const RecordingListener*> order;
    auto self = std::make_unique<RecordingListener>(1, &order);
    auto killer = std::make_unique<RecordingListener>(1, &order);
    auto victim = std::make_unique<RecordingListener>(1, &order);
    auto recruiter = std::make_unique<RecordingListener>(1, &order);
    std::unique_ptr<RecordingListener> recruit;
    self->onNote = [&] { self->Disconnect(); };
    killer->onNote = [&] { victim.reset(); };
    recruiter->onNote = [&] {
        if (!recruit) {
            recruit = std::make_unique<RecordingListener>(1, &order);
        }
    };
    SCPS_BASE_RAWINFO raw{};
    SCPS_BASE_RIPINFO fix{};
    CPositionDevice::SendGPSData(&raw, &fix);
    using Order = std::vector<const RecordingListener*>;
    EXPECT_EQ(order, (Order{self.get(), killer.get(), recruiter.get()}));
    order.clear();
    CPositionDevice::SendGPSData(&raw, &fix);
    EXPECT_EQ(order, (Order{killer.get(), recruiter.get(), recruit.get()}));
}

// The positions, in order and without repeats, that the reference decoder reported for a log.
std::vector<std::pair<double, double>> ReferencePositions(const std::string& checkFile) {
    const std::string check = fixtures::ReadBytes(checkFile);
    const std::vector<std::string> latitudes = fixtures::JsonFieldValues(check, "lat");
    const std::vector<std::string> longitudes = fixtures::JsonFieldValues(check, "lon");
    EXPECT_EQ(latitudes.size(), longitudes.size());
    std::vector<std::pair<double, double>> positions;
    for (size_t i = 0; i < std::min(latitudes.size(), longitudes.size()); ++i) {
        std::pair<double, double> p{std::stod(latitudes[i]), std::stod(longitudes[i])};
        if (positions.empty() || positions.back() != p) {
            positions.push_back(p);
        }
    }
    return positions;
}

// Latitude and longitude in degrees of every valid device update for the log.
std::vector<std::pair<double, double>> ValidFixes(const std::string& log) {
    CPositionDevice device;
    RecordingListener listener(CGPSServiceNote::kDeviceUpdate);
    Feed(device, log);
    std::vector<std::pair<double, double>> fixes;
    for (const RecordingListener::Note& note : listener.notes) {
        if (note.processed.status == 'A') {
            fixes.push_back({note.processed.y / 1e6, note.processed.x / 1e6});
        }
    }
    return fixes;
}

// The fixes are, in order, among the reference positions (which also hold positions of sentences
// that give no fix here, such as GLL). The reference decoder reports a fix when the next cycle
// begins, so the last fix of each recorded stretch of a log may be missing from it.
void ExpectReferencePositionsInOrder(const std::vector<std::pair<double, double>>& fixes,
                                     const std::vector<std::pair<double, double>>& reference, int stretches) {
    ASSERT_FALSE(fixes.empty());
    auto near = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
        return std::fabs(a.first - b.first) < 1.5e-6 && std::fabs(a.second - b.second) < 1.5e-6;
    };
    int unreported = 0;
    size_t next = 0;
    for (const auto& fix : fixes) {
        auto found = std::find_if(reference.begin() + static_cast<long>(next), reference.end(),
                                  [&](const std::pair<double, double>& p) { return near(fix, p); });
        if (found == reference.end()) {
            ++unreported;
            continue;
        }
        next = static_cast<size_t>(found - reference.begin()) + 1;
    }
    EXPECT_LE(unreported, stretches) << "of " << fixes.size() << " fixes";
}

TEST(PositionDeviceLogTest, ReceiverLogFixesMatchTheReferenceDecoder) {
    REQUIRE_SHARED_DATA("nmea/bt451.log.chk");
    std::vector<std::pair<double, double>> fixes =
        ValidFixes(fixtures::ReadBytes(fixtures::SharedData("nmea/bt451.log")));
    // Recorded standing and then driving.
    ExpectReferencePositionsInOrder(fixes, ReferencePositions(fixtures::SharedData("nmea/bt451.log.chk")), 2);
}

TEST(PositionDeviceLogTest, BeidouReceiverFixesLandInShanghai) {
    REQUIRE_SHARED_DATA("nmea/beidou-bd.log.chk");
    // The receiver names its fixes with the multi-system talker GN. Every valid RMC of the log is
    // a fix but one, which the log has damaged with a leading space.
    std::vector<std::pair<double, double>> fixes =
        ValidFixes(fixtures::ReadBytes(fixtures::SharedData("nmea/beidou-bd.log")));
    ASSERT_EQ(fixes.size(), 4u);
    for (const auto& fix : fixes) {
        EXPECT_TRUE(fix.first > 30.7 && fix.first < 31.9 && fix.second > 120.9 && fix.second < 122.2)
            << fix.first << ", " << fix.second;
    }
    ExpectReferencePositionsInOrder(fixes, ReferencePositions(fixtures::SharedData("nmea/beidou-bd.log.chk")),
                                    1);
}

TEST(PositionDeviceLogTest, MalformedLogParsesAndEveryFixLandsInIowa) {
    REQUIRE_SHARED_DATA("nmea/nmea-fuzzy-cases.log");
    std::vector<std::pair<double, double>> fixes =
        ValidFixes(fixtures::ReadBytes(fixtures::SharedData("nmea/nmea-fuzzy-cases.log")));
    ASSERT_EQ(fixes.size(), 14u);  // its RMC sentences, of the GP and the GN talker
    for (const auto& fix : fixes) {
        EXPECT_NEAR(fix.first, 41.575, 0.001);
        EXPECT_NEAR(fix.second, -93.7506, 0.001);
    }
}

}  // namespace
