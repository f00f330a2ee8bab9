#include "host/nmea_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/fixtures/nmea_sentence.h"
#include "tests/fixtures/shared_data.h"

namespace {

using fixtures::NmeaSentence;

// An assembler whose deliveries are kept in order.
class RecordingAssembler {
public:
    RecordingAssembler() { phaser.AssignProc_GPS(this, &RecordingAssembler::Collect); }

    // AppendBuffer's result: that of the last byte.
    int Feed(const std::string& bytes) {
        return phaser.AppendBuffer(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int>(bytes.size()));
    }

    // How many of the bytes completed an accepted sentence.
    int FeedCountingAccepted(const std::string& bytes) {
        int accepted = 0;
        for (char byte : bytes) {
            accepted += phaser.AppendByte(static_cast<unsigned char>(byte));
        }
        return accepted;
    }

    CNmeaRawDataPhaser phaser;
    std::vector<SCPS_BASE_RAWINFO> delivered;
    std::string feedBackOnFirstDelivery;  // bytes the callback hands back to the assembler once

private:
    static int Collect(SCPS_BASE_RAWINFO* record, void* context) {
        auto* self = static_cast<RecordingAssembler*>(context);
        self->delivered.push_back(*record);
        std::string feedBack;
        feedBack.swap(self->feedBackOnFirstDelivery);
        self->Feed(feedBack);
        return 0;
    }
};

std::vector<std::string> Fields(const CNmeaSentence& sentence) {
    std::vector<std::string> fields;
    for (int i = 0; i < sentence.GetFieldCount(); ++i) {
        char buffer[CNmeaSentence::kFieldBufferSize];
        sentence.GetField(i, buffer);
        fields.push_back(buffer);
    }
    return fields;
}

const std::string kGga = NmeaSentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
const std::string kRmc = NmeaSentence("GPRMC,081836.50,A,3751.6500,S,14507.3600,W,100.0,45.5,250215,011.3,E");

TEST(NmeaSentenceTest, SplitsAtSeparatorsAndRejectsOtherTalkersAndLongFields) {
    struct Case {
        const char* name;
        std::string text;
        int result;
        std::vector<std::string> fields;
    };
    const std::string field56(56, 'x');
    const std::string field57(57, 'x');
    const std::vector<Case> cases = {
        {"checksum digits and the empty field after CR",
         NmeaSentence("GPRMC,1,A"),
         1,
         {"GPRMC", "1", "A", "3B", ""}},
        {"bytes after the last separator form no field", "$GPGGA,1,2", 1, {"GPGGA", "1"}},
        {"field of 56 characters", "$GPTXT," + field56 + "\r\n", 1, {"GPTXT", field56, ""}},
        {"field of 57 characters", "$GPTXT," + field57 + "\r\n", 0, {}},
        {"other talker", NmeaSentence("GNRMC,1,A"), 0, {}},
        {"no dollar", "GPRMC,1,A\r\n", 0, {}},
        {"too short", "$G", 0, {}},
    };
    for (const Case& c : cases) {
        CNmeaSentence sentence;
        EXPECT_EQ(sentence.Sentence(c.text.data(), static_cast<int>(c.text.size())), c.result) << c.name;
        EXPECT_EQ(Fields(sentence), c.fields) << c.name;
    }
}

TEST(NmeaSentenceTest, FindsFieldsFarIntoALongLine) {
    std::string text = "$GPTXT," + std::string(300, ',') + "END\r\n";
    CNmeaSentence sentence;
    ASSERT_EQ(sentence.Sentence(text.data(), static_cast<int>(text.size())), 1);
    ASSERT_EQ(sentence.GetFieldCount(), 303);
    EXPECT_EQ(std::string(sentence.GetField(301), sentence.GetFieldSize(301)), "END");
}

TEST(NmeaSentenceTest, FieldAccessOutsideTheFieldsFails) {
    const std::string text = "$GPGGA,12\r\n";  // fields "GPGGA", "12", ""
    CNmeaSentence sentence;
    ASSERT_EQ(sentence.Sentence(text.data(), static_cast<int>(text.size())), 1);
    struct Case {
        int index;
        int found;
        int size;
    };
    for (const Case& c :
         std::vector<Case>{{-1, 0, 0}, {0, 1, 5}, {1, 1, 2}, {2, 1, 0}, {3, 0, 0}, {1000, 0, 0}}) {
        char buffer[CNmeaSentence::kFieldBufferSize] = "untouched";
        EXPECT_EQ(sentence.GetField(c.index, buffer), c.found) << c.index;
        EXPECT_EQ(sentence.GetField(c.index) != nullptr, c.found == 1) << c.index;
        EXPECT_EQ(sentence.GetFieldSize(c.index), c.size) << c.index;
        if (!c.found) {
            EXPECT_STREQ(buffer, "untouched") << c.index;
        }
    }
}

TEST(NmeaSentenceTest, ComputesAndComparesTheChecksum) {
    struct Case {
        std::string text;
        unsigned char checksum;
        int bad;
    };
    const std::vector<Case> cases = {
        {"$GPGSV,1,1,00*79\r\n", 0x79, 0},
        {"$GPGSV,1,1,00*7a\r\n", 0x79, 1},
        {"$GPGSV,1,1,00*ZZ\r\n", 0x79, 1},
        {"$GPGSV,1,1,00*79", 0x79, 0},  // the digits form no field: nothing to compare
    };
    for (const Case& c : cases) {
        CNmeaSentence sentence;
        sentence.Sentence(c.text.data(), static_cast<int>(c.text.size()));
        EXPECT_EQ(sentence.ComputeChecksum(), c.checksum) << c.text;
        EXPECT_EQ(sentence.IsChecksumBad(4), c.bad) << c.text;
    }
    for (const std::string& degenerate : {std::string("$"), std::string("$*12\r\n"), std::string("$\r\n")}) {
        CNmeaSentence sentence;
        sentence.Sentence(degenerate.data(), static_cast<int>(degenerate.size()));
        EXPECT_EQ(sentence.ComputeChecksum(), 0) << degenerate;
    }
}

TEST(NmeaNumberTest, DecimalTextToDouble) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : std::vector<Case>{{"12.5", 12.5},
                                           {"-3.25", -3.25},
                                           {"+7", 7.0},
                                           {"0.1234", 0.1234},
                                           {"4134.49821229", 4134.49821229},
                                           {".5", 0.5},
                                           {"", 0.0},
                                           {"1e3", 0.0},
                                           {"-x", 0.0},
                                           {"12 ", 0.0}}) {
        double value = -1.0;
        AToDouble(&value, c.text);
        EXPECT_NEAR(value, c.value, 1e-9) << c.text;
    }
}

TEST(NmeaNumberTest, SplitsCoordinatesIntoDegreesMinutesSeconds) {
    struct Case {
        const char* text;
        LATLONG_DEGREE_INFO split;
    };
    for (const Case& c : std::vector<Case>{{"12130.5000", {121, 30, 30.0}},
                                           {"3114.1234", {31, 14, 7.404}},
                                           {"0933.50", {9, 33, 30.0}},
                                           {"130", {1, 30, 0.0}},
                                           {"12.5", {0, 0, 30.0}},
                                           {"5", {0, 0, 0.0}}}) {
        LATLONG_DEGREE_INFO split{-1, -1, -1};
        GetLongLatDegree(c.text, &split);
        EXPECT_NEAR(split.degree, c.split.degree, 1e-9) << c.text;
        EXPECT_NEAR(split.minute, c.split.minute, 1e-9) << c.text;
        EXPECT_NEAR(split.second, c.split.second, 1e-9) << c.text;
    }
}

TEST(NmeaParseTest, AcceptsSentencesByKindModeAndChecksum) {
    struct Case {
        const char* name;
        unsigned char mode;
        std::string text;
        int accepted;
    };
    const std::vector<Case> cases = {
        {"RMC", CMnmea::kParseBasic, kRmc, 1},
        {"RMC with a wrong checksum", CMnmea::kParseBasic, "$GPRMC,1,A,3751.65,S*00\r\n", 0},
        {"RMC without a checksum", CMnmea::kParseBasic, "$GPRMC,1,A,3751.65,S\r\n", 1},
        {"GGA", CMnmea::kParseBasic, kGga, 1},
        {"GSA", CMnmea::kParseBasic, NmeaSentence("GPGSA,A,3,04,05"), 1},
        {"VTG", CMnmea::kParseBasic, NmeaSentence("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"), 1},
        {"GSV outside satellite mode", CMnmea::kParseBasic, NmeaSentence("GPGSV,1,1,00"), 0},
        {"GSV ending its cycle", CMnmea::kParseWithSatellites, NmeaSentence("GPGSV,1,1,00"), 1},
        {"GSV inside its cycle", CMnmea::kParseWithSatellites, NmeaSentence("GPGSV,2,1,00"), 0},
        {"unknown kind", CMnmea::kParseWithSatellites, NmeaSentence("GPTXT,01,01,02,hello"), 0},
        {"other talker", CMnmea::kParseBasic, NmeaSentence("GNRMC,1,A"), 0},
        {"parse mode 0", CMnmea::kParseNothing, kRmc, 0},
    };
    for (const Case& c : cases) {
        CMnmea nmea;
        nmea.SetParseMode(c.mode);
        SCPS_BASE_RAWINFO record{};
        EXPECT_EQ(nmea.PharseSentence(c.text.data(), static_cast<int>(c.text.size()), &record) != 0,
                  c.accepted == 1)
            << c.name;
    }
}

TEST(NmeaParseTest, RmcGgaAndGsaFillTheirFields) {
    CMnmea nmea;
    SCPS_BASE_RAWINFO record{};
    const std::string gsa = NmeaSentence("GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1");
    for (const std::string& text : {kRmc, kGga, gsa}) {
        ASSERT_NE(nmea.PharseSentence(text.data(), static_cast<int>(text.size()), &record), 0) << text;
    }
    EXPECT_EQ(record.hour, 8);
    EXPECT_EQ(record.minute, 18);
    EXPECT_EQ(record.second, 36);
    EXPECT_EQ(record.day, 25);
    EXPECT_EQ(record.month, 2);
    EXPECT_EQ(record.year, 2015);
    EXPECT_EQ(record.status, 'A');
    EXPECT_DOUBLE_EQ(record.latitude, 3751.65);
    EXPECT_DOUBLE_EQ(record.longitude, 14507.36);
    EXPECT_EQ(record.latitudeHemisphere, 'S');
    EXPECT_EQ(record.longitudeHemisphere, 'W');
    EXPECT_DOUBLE_EQ(record.latitudeSplit.degree, 37);
    EXPECT_DOUBLE_EQ(record.latitudeSplit.minute, 51);
    EXPECT_NEAR(record.latitudeSplit.second, 39.0, 1e-9);
    EXPECT_DOUBLE_EQ(record.longitudeSplit.degree, 145);
    EXPECT_NEAR(record.longitudeSplit.second, 21.6, 1e-9);
    EXPECT_EQ(record.speed, 185);  // 100 knots at 1.852 km/h each
    EXPECT_EQ(record.course, 45);
    EXPECT_DOUBLE_EQ(record.hdop, 0.9);
    EXPECT_DOUBLE_EQ(record.altitude, 545.4);
    EXPECT_EQ(record.fixMode, '3');
    const unsigned char used[kUsedSatelliteCapacity] = {4, 5, 0, 9, 12, 0, 0, 24, 0, 0, 0, 0};
    EXPECT_EQ(
        std::vector<unsigned char>(record.usedSatellites, record.usedSatellites + kUsedSatelliteCapacity),
        std::vector<unsigned char>(used, used + kUsedSatelliteCapacity));
    EXPECT_DOUBLE_EQ(record.pdop, 2.5);
}

TEST(NmeaParseTest, MissingOrShortTimeAndDateNumbersAreZero) {
    struct Case {
        const char* time;
        const char* date;
        int hour, minute, second, day, month, year;
    };
    for (const Case& c :
         std::vector<Case>{{"", "", 0, 0, 0, 0, 0, 2000}, {"0815", "3112", 8, 15, 0, 31, 12, 2000}}) {
        CMnmea nmea;
        SCPS_BASE_RAWINFO record{};
        record.second = record.day = 99;
        std::string text = NmeaSentence(std::string("GPRMC,") + c.time + ",V,,,,,,," + c.date + ",,");
        ASSERT_NE(nmea.PharseSentence(text.data(), static_cast<int>(text.size()), &record), 0);
        EXPECT_EQ(std::vector<int>(
                      {record.hour, record.minute, record.second, record.day, record.month, record.year}),
                  std::vector<int>({c.hour, c.minute, c.second, c.day, c.month, c.year}))
            << c.time << " " << c.date;
    }
}

TEST(NmeaParseTest, GsvCycleFillsTheSatellitesInView) {
    CMnmea nmea;
    nmea.SetParseMode(CMnmea::kParseWithSatellites);
    SCPS_BASE_RAWINFO record{};
    record.satellites[10].prn = 77;  // left over from an earlier cycle: cleared by message 1
    const std::string first =
        NmeaSentence("GPGSV,2,1,06,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45");
    const std::string last = NmeaSentence("GPGSV,2,2,06,15,,,30,16,88,359,");
    EXPECT_EQ(nmea.PharseSentence(first.data(), static_cast<int>(first.size()), &record), 0);
    EXPECT_EQ(nmea.PharseSentence(last.data(), static_cast<int>(last.size()), &record), 1);
    EXPECT_EQ(record.satellitesInView, 6);
    struct Expected {
        int prn, elevation, azimuth, snr;
    };
    const std::vector<Expected> expected = {{1, 40, 83, 46},   {2, 17, 308, 41}, {12, 7, 344, 39},
                                            {14, 22, 228, 45}, {15, 0, 0, 30},   {16, 88, 359, 0},
                                            {0, 0, 0, 0},      {0, 0, 0, 0},     {0, 0, 0, 0},
                                            {0, 0, 0, 0},      {0, 0, 0, 0}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const SCPS_SATELLITE_INFO& s = record.satellites[i];
        EXPECT_EQ(
            std::vector<int>({s.prn, s.elevation, s.azimuth, s.snr}),
            std::vector<int>({expected[i].prn, expected[i].elevation, expected[i].azimuth, expected[i].snr}))
            << i;
    }
}

TEST(NmeaParseTest, GsvMessagesThatStoreNothing) {
    struct Case {
        const char* body;
        int cycleComplete;  // what PharseSentence answers after message 1 of 7 opened the cycle
    };
    const std::vector<Case> cases = {
        {"GPGSV,7,6,25,23,21,343,,02,19,139,,20,15,059,,24,14,014,", 0},  // beyond the 20 entries
        {"GPGSV,7,7,25,04,08,012,", 1},  // the last message still ends the cycle
        {"GPGSV,7,0,25,04,08,012,20", 0},
        {"GPGSV,7,,25,04,08,012,20", 0},
        {"GPGSV,7,-3,25,04,08,012,20", 0},
    };
    const std::string opening =
        NmeaSentence("GPGSV,7,1,25,01,30,046,22,05,00,000,27,07,00,000,24,08,00,000,27");
    for (const Case& c : cases) {
        CMnmea nmea;
        nmea.SetParseMode(CMnmea::kParseWithSatellites);
        SCPS_BASE_RAWINFO record{};
        ASSERT_EQ(nmea.PharseSentence(opening.data(), static_cast<int>(opening.size()), &record), 0);
        std::string text = NmeaSentence(c.body);
        EXPECT_EQ(nmea.PharseSentence(text.data(), static_cast<int>(text.size()), &record), c.cycleComplete)
            << c.body;
        EXPECT_EQ(nmea.UpdateGSV(&record), 0) << c.body;
        EXPECT_EQ(record.satellites[0].prn, 1) << c.body;
        EXPECT_EQ(record.satellites[4].prn, 0) << c.body;
        EXPECT_EQ(nmea.UpdateGSV(nullptr), 0) << c.body;
    }
}

TEST(NmeaAssemblerTest, DeliversAfterTheFirstSentenceAndAfterEveryRmc) {
    RecordingAssembler assembler;
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);
    EXPECT_EQ(assembler.FeedCountingAccepted(kRmc), 1);
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);  // accepted, but only an RMC delivers from now on
    ASSERT_EQ(assembler.delivered.size(), 2u);
    EXPECT_DOUBLE_EQ(assembler.delivered[0].altitude, 545.4);
    EXPECT_EQ(assembler.delivered[0].status, 0);
    EXPECT_DOUBLE_EQ(assembler.delivered[1].altitude, 545.4);
    EXPECT_EQ(assembler.delivered[1].status, 'A');
}

TEST(NmeaAssemblerTest, VtgSpeedAndCourseReplaceTheNextRmcsOwnOnly) {
    RecordingAssembler assembler;
    const std::string rmc = NmeaSentence("GPRMC,1,A,3114.1234,N,12130.5000,E,10.0,200.0,250215,,");
    assembler.Feed(kGga);  // the first delivery
    assembler.Feed(NmeaSentence("GPVTG,100.0,T,,M,27.0,N,50.0,K"));
    assembler.Feed(rmc);
    assembler.Feed(rmc);
    ASSERT_EQ(assembler.delivered.size(), 3u);
    EXPECT_EQ(assembler.delivered[1].speed, 50);
    EXPECT_EQ(assembler.delivered[1].course, 100);
    EXPECT_EQ(assembler.delivered[2].speed, 18);  // 10 knots
    EXPECT_EQ(assembler.delivered[2].course, 200);
}

TEST(NmeaAssemblerTest, RmcInsideAGsvCycleIsIgnored) {
    RecordingAssembler assembler;
    assembler.phaser.SetParseMode(CMnmea::kParseWithSatellites);
    const std::string ignored = NmeaSentence("GPRMC,1,A,3114.1234,N,12130.5000,E,1.0,1.0,250215,,");
    assembler.Feed(kGga);
    assembler.Feed(NmeaSentence("GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45"));
    EXPECT_EQ(assembler.FeedCountingAccepted(ignored), 0);
    assembler.Feed(NmeaSentence("GPGSV,2,2,05,15,10,100,30"));
    EXPECT_EQ(assembler.FeedCountingAccepted(kRmc), 1);
    ASSERT_EQ(assembler.delivered.size(), 2u);
    EXPECT_EQ(assembler.delivered[1].latitudeHemisphere, 'S');
    EXPECT_EQ(assembler.delivered[1].satellites[4].prn, 15);
}

TEST(NmeaAssemblerTest, LineWithoutTerminatorIsCutAfter513Bytes) {
    std::string gga = "$GPGGA,1,2,N,3,E,1,08,0.9,545.4";
    gga += std::string(CNmeaRawDataPhaser::kMaxLineLength - gga.size(), ',');
    std::string rmc = "$GPRMC,1,A,3114.1234,N,12130.5000,E,1.0,1.0,250215";
    rmc += std::string(600 - CNmeaRawDataPhaser::kMaxLineLength - rmc.size(), ',');
    const std::string stream = gga + rmc;
    ASSERT_EQ(stream.size(), 600u);
    RecordingAssembler assembler;
    for (size_t i = 0; i < stream.size(); ++i) {
        EXPECT_EQ(assembler.phaser.AppendByte(static_cast<unsigned char>(stream[i])), i == 512 ? 1 : 0) << i;
    }
    ASSERT_EQ(assembler.delivered.size(), 1u);
    EXPECT_DOUBLE_EQ(assembler.delivered[0].altitude, 545.4);
    EXPECT_EQ(assembler.Feed("\r"), 1);  // the rest was kept as the start of the next line
    ASSERT_EQ(assembler.delivered.size(), 2u);
    EXPECT_EQ(assembler.delivered[1].latitudeHemisphere, 'N');
}

TEST(NmeaAssemblerTest, BytesFedBackFromTheCallbackDoNotDeliverAgain) {
    RecordingAssembler assembler;
    assembler.feedBackOnFirstDelivery = kRmc;
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);
    ASSERT_EQ(assembler.delivered.size(), 1u);
    EXPECT_EQ(assembler.phaser.GetRecord().status, 'A');  // parsed, not delivered
    assembler.Feed(kRmc);
    EXPECT_EQ(assembler.delivered.size(), 2u);
}

TEST(NmeaAssemblerTest, OtherTalkersDeliverNothing) {
    RecordingAssembler assembler;
    EXPECT_EQ(assembler.FeedCountingAccepted(
                  NmeaSentence("GNRMC,074155.799,A,3114.8770,N,12135.2463,E,0.30,4.94,250215,,,A")),
              0);
    EXPECT_TRUE(assembler.delivered.empty());
}

const char* const kReceiverLogs[] = {"nmea/bt451.log", "nmea/beidou-bd.log", "nmea/nmea-fuzzy-cases.log"};

// The satellites of the last sky view the reference decoder printed for the log.
struct SkySatellite {
    int prn, elevation, azimuth, snr;
    bool used;
};
std::vector<SkySatellite> LastSkyView(const std::string& checkFile) {
    std::string check = fixtures::ReadBytes(checkFile);
    size_t sky = check.rfind("{\"class\":\"SKY\"");
    std::string line = check.substr(sky, check.find('\n', sky) - sky);
    std::regex satellite(
        "\"PRN\":(\\d+),\"el\":([\\d.]+),\"az\":([\\d.]+),\"ss\":([\\d.]+),\"used\":(true|false)");
    std::vector<SkySatellite> satellites;
    for (std::sregex_iterator it(line.begin(), line.end(), satellite), end; it != end; ++it) {
        satellites.push_back({std::stoi((*it)[1]), static_cast<int>(std::stod((*it)[2])),
                              static_cast<int>(std::stod((*it)[3])), static_cast<int>(std::stod((*it)[4])),
                              (*it)[5] == "true"});
    }
    return satellites;
}

TEST(NmeaReceiverLogTest, SatellitesMatchTheReferenceSkyView) {
    if (!fixtures::SharedDataPresent("nmea/bt451.log.chk")) {
        GTEST_SKIP() << "sample data absent";
    }
    RecordingAssembler assembler;
    assembler.phaser.SetParseMode(CMnmea::kParseWithSatellites);
    assembler.Feed(fixtures::ReadBytes(fixtures::SharedData("nmea/bt451.log")));
    const SCPS_BASE_RAWINFO& record = assembler.phaser.GetRecord();
    std::vector<SkySatellite> sky = LastSkyView(fixtures::SharedData("nmea/bt451.log.chk"));
    ASSERT_EQ(sky.size(), 10u);
    EXPECT_EQ(record.satellitesInView, sky.size());
    std::vector<int> usedBySky;
    for (size_t i = 0; i < sky.size(); ++i) {
        const SCPS_SATELLITE_INFO& s = record.satellites[i];
        EXPECT_EQ(std::vector<int>({s.prn, s.elevation, s.azimuth, s.snr}),
                  std::vector<int>({sky[i].prn, sky[i].elevation, sky[i].azimuth, sky[i].snr}))
            << i;
        if (sky[i].used) {
            usedBySky.push_back(sky[i].prn);
        }
    }
    for (int i = static_cast<int>(sky.size()); i < kSatelliteInViewCapacity; ++i) {
        EXPECT_EQ(record.satellites[i].prn, 0) << i;  // nor the checksum digits taken for a satellite
    }
    std::vector<int> used;
    for (unsigned char prn : record.usedSatellites) {
        if (prn) {
            used.push_back(prn);
        }
    }
    std::sort(used.begin(), used.end());
    std::sort(usedBySky.begin(), usedBySky.end());
    EXPECT_EQ(used, usedBySky);
    EXPECT_EQ(record.fixMode, '3');
}

TEST(NmeaReceiverLogTest, DamagedLogsParseWithoutHarm) {
    std::mt19937 random(451);
    const char interesting[] = {'\0', '\r', '\n', ',', '*', '$', '.', '-', '9', 'G', 'P', '\xff'};
    for (const char* log : kReceiverLogs) {
        if (!fixtures::SharedDataPresent(log)) {
            GTEST_SKIP() << "sample data absent";
        }
        const std::string original = fixtures::ReadBytes(fixtures::SharedData(log));
        for (int round = 0; round < 40; ++round) {
            std::string damaged = fixtures::RetalkLog(original, "GN", "GP");
            for (size_t i = 0; i < damaged.size(); ++i) {
                if (random() % 25 == 0) {
                    damaged[i] = random() % 2 ? interesting[random() % sizeof interesting]
                                              : static_cast<char>(random() % 256);
                }
            }
            RecordingAssembler assembler;
            assembler.phaser.SetParseMode(round % 2 ? CMnmea::kParseWithSatellites : CMnmea::kParseBasic);
            assembler.Feed(damaged);
            // Whatever came before, a clean cycle and RMC are read again afterwards.
            assembler.Feed("\r\n" + NmeaSentence("GPGSV,1,1,00") + kRmc);
            ASSERT_FALSE(assembler.delivered.empty()) << log << " round " << round;
            EXPECT_DOUBLE_EQ(assembler.delivered.back().latitude, 3751.65) << log << " round " << round;
        }
    }
}

}  // namespace
