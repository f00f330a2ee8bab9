/*
 * Checks the NMEA reader at three levels: splitting one sentence into fields, parsing a sentence
 * into a record, and assembling a byte stream into delivered fixes. The lower tests call
 * CNmeaSentence and CMnmea directly on literal text. The higher ones feed bytes to a
 * RecordingAssembler, whose callback copies each delivered record so that a test can inspect them
 * in order afterwards. The record, an open GSV cycle and the first-delivery rule all carry over
 * from sentence to sentence, so the order of feeding matters and most cases start with a fresh
 * object. The last tests replay receiver logs, one against a reference decoder's output and all
 * three with random damage.
 */
#include "host/nmea_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/fixtures/json_fields.h"
#include "tests/fixtures/nmea_sentence.h"
#include "tests/fixtures/required.h"

namespace {

using fixtures::NmeaSentence;

// An assembler whose deliveries are kept in order.
class RecordingAssembler {
public:
    // Collect gets this pointer back as its context and casts it to RecordingAssembler, so the
    // object has to stay at the same address for as long as bytes are fed to it.
    RecordingAssembler() { phaser.AssignProc_GPS(this, &RecordingAssembler::Collect); }

    // AppendBuffer's result: that of the last byte.
    int Feed(const std::string& bytes) {
        return phaser.AppendBuffer(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<int>(bytes.size()));
    }

    // How many of the bytes completed an accepted sentence.
    int FeedCountingAccepted(const std::string& bytes) {
        int accepted = 0;
        // AppendBuffer reports just the last byte's result, which would hide sentences completed
        // earlier in the text. Feeding byte by byte lets each result be added up, so a GGA
        // followed by an RMC would count as 2.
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
        // The record is copied before anything is fed back, because the nested Feed below parses
        // into the assembler's record and would otherwise change what this delivery is seen to
        // contain.
        self->delivered.push_back(*record);
        std::string feedBack;
        // Swapping empties the member before the nested Feed runs. If that Feed led to another
        // delivery, the inner Collect would find no bytes to hand back, so the recursion ends
        // there. On ordinary deliveries the string is empty and Feed passes a length of zero.
        feedBack.swap(self->feedBackOnFirstDelivery);
        self->Feed(feedBack);
        return 0;
    }
};

// Collects what the splitter stored, including the checksum digits and the empty field between CR
// and LF, which GetDataFieldCount leaves out. A rejected sentence gives an empty vector.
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
// The fractions are chosen to show truncation in the integer fields: 36.50 seconds is expected as
// 36, a course of 45.5 as 45, and 100 knots, which is 185.2 km/h, as 185. Its time and position
// differ from those in kGga, so a test can tell which sentence filled a field.
const std::string kRmc = NmeaSentence("GPRMC,081836.50,A,3751.6500,S,14507.3600,W,100.0,45.5,250215,011.3,E");

TEST(NmeaSentenceTest, SplitsAtSeparatorsAndRejectsUnknownTalkersAndLongFields) {
    struct Case {
        const char* name;
        std::string text;
        int result;
        std::vector<std::string> fields;
        int dataFields;  // the fields before the checksum digits
        int talker;
    };
    // The two lengths sit on either side of the field limit. One character too many rejects the
    // whole sentence, so the caller sees no fields at all instead of a shortened one.
    const std::string field56(56, 'x');
    const std::string field57(57, 'x');
    // Comma, '*', CR and LF each end a field. "$GPRMC,1,A*3B" plus CR LF therefore gives three
    // data fields, then "3B" ended by CR, then an empty field ended by LF. The 3B is the
    // exclusive-or of the characters between '$' and '*'. A refused sentence leaves zero fields
    // and talker index -1.
    const std::vector<Case> cases = {
        {"checksum digits and the empty field after CR",
         NmeaSentence("GPRMC,1,A"),
         1,
         {"GPRMC", "1", "A", "3B", ""},
         3,
         0},
        {"no checksum: the field ended by CR is the last data field",
         "$GNGSV,1,1,00\r\n",
         1,
         {"GNGSV", "1", "1", "00", ""},
         4,
         1},
        {"bytes after the last separator form no field", "$GPGGA,1,2", 1, {"GPGGA", "1"}, 2, 0},
        {"field of 56 characters", "$GPTXT," + field56 + "\r\n", 1, {"GPTXT", field56, ""}, 2, 0},
        {"field of 57 characters", "$GPTXT," + field57 + "\r\n", 0, {}, 0, -1},
        {"BeiDou talker", NmeaSentence("BDGSA,A,3"), 1, {"BDGSA", "A", "3", "21", ""}, 3, 2},
        {"QZSS talker", NmeaSentence("QZGSV,1,1,00"), 1, {"QZGSV", "1", "1", "00", "65", ""}, 4, 6},
        {"unknown talker", NmeaSentence("IIRMC,1,A"), 0, {}, 0, -1},
        {"proprietary sentence", NmeaSentence("PSRFEPE,1,A"), 0, {}, 0, -1},
        {"no dollar", "GPRMC,1,A\r\n", 0, {}, 0, -1},
        {"too short", "$G", 0, {}, 0, -1},
    };
    for (const Case& c : cases) {
        CNmeaSentence sentence;
        EXPECT_EQ(sentence.Sentence(c.text.data(), static_cast<int>(c.text.size())), c.result) << c.name;
        EXPECT_EQ(Fields(sentence), c.fields) << c.name;
        EXPECT_EQ(sentence.GetDataFieldCount(), c.dataFields) << c.name;
        EXPECT_EQ(sentence.GetTalkerIndex(), c.talker) << c.name;
    }
}

TEST(NmeaSentenceTest, FindsFieldsFarIntoALongLine) {
    // Field 0 is "GPTXT", the 300 commas end empty fields 1 to 300, CR ends "END" as field 301 and
    // LF ends an empty field 302, which makes 303. Both the index 301 and the offset of "END",
    // 307, are too large for one byte, so a table of byte-sized positions would fail here.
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
    // Index 2 is the case to note: the field exists but is empty, so it must be found with size 0
    // and a pointer that is not null. Index 3 is the first one past the end. Callers thus have to
    // tell a missing field from an empty one by the result or the pointer, since the size is 0 for
    // both.
    for (const Case& c :
         std::vector<Case>{{-1, 0, 0}, {0, 1, 5}, {1, 1, 2}, {2, 1, 0}, {3, 0, 0}, {1000, 0, 0}}) {
        // The initial text shows whether a failed GetField wrote to the buffer. A caller that
        // ignores the result keeps its old contents.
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
    // All four texts have the same body, so the computed value is 0x79 whatever digits follow.
    // Digits that are not hexadecimal count as a mismatch, not as an absent checksum.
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
        // Field 4 is where the checksum digits land: "GPGSV", "1", "1" and "00" take indexes 0 to
        // 3.
        EXPECT_EQ(sentence.IsChecksumBad(4), c.bad) << c.text;
    }
    // None of these has a character between '$' and the end of the checksummed part, so the
    // exclusive-or runs over nothing and stays 0. The result of Sentence is left unchecked because
    // the point is that ComputeChecksum copes with whatever state it left behind.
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
    // The text has to be a plain decimal number from end to end. "1e3" and "12 " give 0, not the 1
    // or 12 that a prefix-reading conversion such as atof would find in the digits before the odd
    // character.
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
        // Starting from -1 proves that the zero expected for empty or malformed text is really
        // written, not just left over.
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
    // The last two digits before the point are minutes, the digits in front of them degrees, and
    // the fraction of a minute times 60 gives seconds: 3114.1234 is 31 degrees, 14 minutes and
    // 0.1234 * 60 = 7.404 seconds. With fewer than three whole digits, degrees and minutes are
    // both 0 but the fraction still counts, so "12.5" gives 30 seconds.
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
    // A checksum is optional but must match when present. A GSV is accepted when its message
    // number reaches the total, so "1,1" is reported and "2,1" is not, even though the latter is a
    // valid start of a cycle. The talker does not affect which kinds are read.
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
        {"combined-solution RMC", CMnmea::kParseBasic, NmeaSentence("GNRMC,1,A"), 1},
        {"GLONASS GGA", CMnmea::kParseBasic, NmeaSentence("GLGGA,1,2"), 1},
        {"Galileo GSA", CMnmea::kParseBasic, NmeaSentence("GAGSA,A,3,04"), 1},
        {"BeiDou VTG", CMnmea::kParseBasic, NmeaSentence("GBVTG,054.7,T,,M,,N,010.2,K"), 1},
        {"BeiDou GSV ending its cycle", CMnmea::kParseWithSatellites, NmeaSentence("BDGSV,1,1,00"), 1},
        {"unknown talker", CMnmea::kParseBasic, NmeaSentence("IIRMC,1,A"), 0},
        {"kind too long", CMnmea::kParseBasic, NmeaSentence("GPRMCX,1,A"), 0},
        {"parse mode 0", CMnmea::kParseNothing, kRmc, 0},
    };
    for (const Case& c : cases) {
        // Each case needs its own parser, because "GSV inside its cycle" leaves a cycle open that
        // could affect the sentences after it.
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
    // The order is part of the test. kGga comes after kRmc with another time and position, yet the
    // RMC values are expected to survive, so a GGA must leave those fields alone. Likewise the
    // GSA's second dilution value, 1.3, must not replace the 0.9 that the GGA stored as hdop.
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
    // The minutes are 51.65, and 0.65 * 60 = 39 seconds. The longitude works the same way: 0.36 *
    // 60 = 21.6.
    EXPECT_NEAR(record.latitudeSplit.second, 39.0, 1e-9);
    EXPECT_DOUBLE_EQ(record.longitudeSplit.degree, 145);
    EXPECT_NEAR(record.longitudeSplit.second, 21.6, 1e-9);
    EXPECT_EQ(record.speed, 185);  // 100 knots at 1.852 km/h each
    EXPECT_EQ(record.course, 45);
    EXPECT_DOUBLE_EQ(record.hdop, 0.9);
    EXPECT_DOUBLE_EQ(record.altitude, 545.4);
    EXPECT_EQ(record.fixMode, '3');
    // Empty GSA fields keep their place as zeros, so 9 stays in the fourth slot. Code that walks
    // this list must skip zeros, not stop at the first one.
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
    // Each two-digit part is read by itself and a missing one counts as 0. "0815" therefore has no
    // seconds, and "3112" has no year digits, which leaves the base year 2000.
    for (const Case& c :
         std::vector<Case>{{"", "", 0, 0, 0, 0, 0, 2000}, {"0815", "3112", 8, 15, 0, 31, 12, 2000}}) {
        CMnmea nmea;
        SCPS_BASE_RAWINFO record{};
        // Values that no case expects, so a parser that skipped missing digits instead of storing
        // 0 would be noticed.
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
    // Each satellite takes four fields: number, elevation, azimuth and signal-to-noise ratio. Four
    // of them fit here, so the other two of the six arrive in the second message and must be
    // appended after them. The first message returns 0 because the cycle is still incomplete.
    const std::string first =
        NmeaSentence("GPGSV,2,1,06,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45");
    const std::string last = NmeaSentence("GPGSV,2,2,06,15,,,30,16,88,359,");
    EXPECT_EQ(nmea.PharseSentence(first.data(), static_cast<int>(first.size()), &record), 0);
    EXPECT_EQ(nmea.PharseSentence(last.data(), static_cast<int>(last.size()), &record), 1);
    EXPECT_EQ(record.satellitesInView, 6);
    struct Expected {
        int prn, elevation, azimuth, snr;
    };
    // Empty fields become 0 without shifting their neighbours: "15,,,30" keeps its 30 as the
    // ratio. The table is checked through index 10, which is where the stale 77 was placed.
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
    const std::vector<const char*> bodies = {
        "GPGSV,7,0,25,04,08,012,20",
        "GPGSV,7,,25,04,08,012,20",
        "GPGSV,7,-3,25,04,08,012,20",
        "BDGSV,7,2,25,04,08,012,20",  // the continuation of a cycle that is not the one being read
        "GPGSV,7,2,25,1",             // nothing but an NMEA 4.10 signal id
        "GPGSV,7,2,25,,40,083,46",    // a group without a satellite number
        "GPGSV,7,2,25,05,10,100,30",  // a satellite the cycle has listed already
    };
    // Leaves a cycle open at message 1 of 7 with four satellites in entries 0 to 3. Anything
    // wrongly stored by a body would show up in entry 4, or as a changed ratio for satellite 5 in
    // entry 1, where the repeated satellite carries 30 instead of 27.
    const std::string opening =
        NmeaSentence("GPGSV,7,1,25,01,30,046,22,05,00,000,27,07,00,000,24,08,00,000,27");
    for (const char* body : bodies) {
        CMnmea nmea;
        nmea.SetParseMode(CMnmea::kParseWithSatellites);
        SCPS_BASE_RAWINFO record{};
        ASSERT_EQ(nmea.PharseSentence(opening.data(), static_cast<int>(opening.size()), &record), 0);
        std::string text = NmeaSentence(body);
        EXPECT_EQ(nmea.PharseSentence(text.data(), static_cast<int>(text.size()), &record), 0) << body;
        // Calling UpdateGSV directly must also report nothing finished and leave the record as it
        // was, since the table is checked after this call. A null record is expected to give 0 as
        // well.
        EXPECT_EQ(nmea.UpdateGSV(&record), 0) << body;
        EXPECT_EQ(record.satellites[1].prn, 5) << body;
        EXPECT_EQ(record.satellites[1].snr, 27) << body;
        EXPECT_EQ(record.satellites[4].prn, 0) << body;
        EXPECT_EQ(record.satellitesInView, 25) << body;
        EXPECT_EQ(nmea.UpdateGSV(nullptr), 0) << body;
    }
}

// The body of a GSV message listing the satellites, each at 30 degrees elevation, azimuth 120
// and 40 dB.
std::string GsvBody(const std::string& talker, int total, int number, int inView,
                    const std::vector<int>& prns) {
    std::string body =
        talker + "GSV," + std::to_string(total) + "," + std::to_string(number) + "," + std::to_string(inView);
    // Writes as many groups as it is given. Callers keep to four or fewer, the number one GSV
    // message carries.
    for (int prn : prns) {
        body += "," + std::to_string(prn) + ",30,120,40";
    }
    return body;
}

// Feeds a fix and then the bodies (as sentences) to a fresh assembler in satellite mode; the
// record as the assembler holds it afterwards.
SCPS_BASE_RAWINFO RecordAfterEpoch(const std::vector<std::string>& bodies) {
    RecordingAssembler assembler;
    assembler.phaser.SetParseMode(CMnmea::kParseWithSatellites);
    // The first accepted sentence delivers whatever its kind, and a delivery starts the satellite
    // lists afresh. Spending that delivery on an RMC lets the bodies build up in one epoch;
    // otherwise the first finished GSV or GSA would deliver and the next one would begin again
    // from empty lists.
    assembler.Feed(kRmc);
    for (const std::string& body : bodies) {
        assembler.Feed(NmeaSentence(body));
    }
    return assembler.phaser.GetRecord();
}

const std::string kRmcNorth = "GNRMC,1,A,3114.1234,N,12130.5000,E,1.0,1.0,250215,,";

TEST(NmeaSkyViewTest, CyclesOfOneEpochAddUpInTheSatelliteTable) {
    using Satellite = std::pair<int, int>;  // number and signal-to-noise ratio
    struct Case {
        const char* name;
        std::vector<std::string> bodies;
        std::vector<Satellite> table;
        int inView;
    };
    std::vector<std::string> fullGps;
    std::vector<Satellite> fullTable;
    // Message 1 lists satellites 1 to 4 and message 5 lists 17 to 20, which fills the table
    // exactly. The three BeiDou satellites that follow find no room, yet the in-view count becomes
    // 20 + 3 = 23.
    for (int number = 1; number <= 5; ++number) {
        std::vector<int> prns;
        for (int prn = number * 4 - 3; prn <= number * 4; ++prn) {
            prns.push_back(prn);
            fullTable.push_back({prn, 40});
        }
        fullGps.push_back(GsvBody("GP", 5, number, 20, prns));
    }
    fullGps.push_back(GsvBody("BD", 1, 1, 3, {21, 22, 23}));
    // The in-view number adds up the counts the cycles announce, not the entries stored: the
    // repeated-signal case stores two entries but reports 4. The last case uses 4139990219, which
    // would be negative if wrapped into a 32-bit int, so the number has to be limited before it is
    // added.
    const std::vector<Case> cases = {
        {"GPS and BeiDou in arrival order; the same number in two systems is two satellites",
         {"GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45", "GPGSV,2,2,05,15,10,100,30",
          "BDGSV,1,1,02,01,30,046,22,07,64,320,35"},
         {{1, 46}, {2, 41}, {12, 39}, {14, 45}, {15, 30}, {1, 22}, {7, 35}},
         7},
        {"a cycle from a talker already in the table starts it afresh",
         {GsvBody("GP", 1, 1, 3, {1, 2, 3}), GsvBody("BD", 1, 1, 1, {5}), GsvBody("GP", 1, 1, 2, {4, 6})},
         {{4, 40}, {6, 40}},
         2},
        {"a delivered fix starts it afresh",
         {GsvBody("GP", 1, 1, 2, {1, 2}), kRmcNorth, GsvBody("BD", 1, 1, 1, {7})},
         {{7, 40}},
         1},
        {"20 entries; later satellites are dropped but counted in view", fullGps, fullTable, 23},
        {"a satellite repeated in its cycle for a second signal is one entry, the first",
         {"GPGSV,2,1,04,01,40,083,46,02,17,308,41", "GPGSV,2,2,04,01,40,083,30,02,17,308,28"},
         {{1, 46}, {2, 41}},
         4},
        {"the NMEA 4.10 signal id ending a message is no satellite",
         {"GPGSV,2,1,05,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45,1", "GPGSV,2,2,05,15,10,100,30,1",
          "GLGSV,1,1,01,65,20,200,33,1"},
         {{1, 46}, {2, 41}, {12, 39}, {14, 45}, {15, 30}, {65, 33}},
         6},
        {"an in-view count past the int range adds up to the byte's limit",
         {"GLGSV,,1,1", "GPGSV,,1,4139990219"},
         {},
         255},
    };
    for (const Case& c : cases) {
        SCPS_BASE_RAWINFO record = RecordAfterEpoch(c.bodies);
        std::vector<Satellite> table;
        for (const SCPS_SATELLITE_INFO& entry : record.satellites) {
            table.push_back({entry.prn, entry.snr});
        }
        std::vector<Satellite> expected = c.table;
        // Padding with zeros makes the comparison cover the whole table, so an entry left from an
        // earlier cycle or added by mistake fails the case.
        expected.resize(kSatelliteInViewCapacity, Satellite{0, 0});
        EXPECT_EQ(table, expected) << c.name;
        EXPECT_EQ(record.satellitesInView, c.inView) << c.name;
    }
}

TEST(NmeaSkyViewTest, UsedListIsTheUnionOfTheEpochsGsaSentences) {
    struct Case {
        const char* name;
        std::vector<std::string> bodies;
        std::vector<int> used;  // the 12 slots, in order
    };
    // Numbers are compared without their system here, unlike in the satellite table. In the second
    // case BeiDou 2 takes the empty third slot, 5 is already listed and adds nothing, and 3 goes
    // into the next empty slot after 9. In the third case ten slots are taken, so 65 and 66 fit
    // and 67 and 68 do not.
    const std::vector<Case> cases = {
        {"one GSA fills the slots as it lists them",
         {"GPGSA,A,3,04,05,,09,,,,,,,,,2.0,1.0,1.5"},
         {4, 5, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"later GSAs add the numbers the list lacks into its empty slots",
         {"GPGSA,A,3,04,05,,09,,,,,,,,,2.0,1.0,1.5", "BDGSA,A,3,02,05,03,,,,,,,,,,2.0,1.0,1.5"},
         {4, 5, 2, 9, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"numbers beyond the twelfth are dropped",
         {"GPGSA,A,3,01,02,03,04,05,06,07,08,09,10,,,2.0,1.0,1.5",
          "GLGSA,A,3,65,66,67,68,,,,,,,,,2.0,1.0,1.5"},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 65, 66}},
        {"a delivered fix starts the list afresh",
         {"GPGSA,A,3,04,05,,09,,,,,,,,,2.0,1.0,1.5", kRmcNorth, "BDGSA,A,3,02,,,,,,,,,,,,2.0,1.0,1.5"},
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCPS_BASE_RAWINFO record = RecordAfterEpoch(c.bodies);
        EXPECT_EQ(std::vector<int>(record.usedSatellites, record.usedSatellites + kUsedSatelliteCapacity),
                  c.used)
            << c.name;
    }
}

TEST(NmeaAssemblerTest, DeliversAfterTheFirstSentenceAndAfterEveryRmc) {
    RecordingAssembler assembler;
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);
    EXPECT_EQ(assembler.FeedCountingAccepted(kRmc), 1);
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);  // accepted, but only an RMC delivers from now on
    ASSERT_EQ(assembler.delivered.size(), 2u);
    // The two records show that the assembler keeps one record going: the status is still 0 in the
    // first because no RMC had come, while the altitude in the second was carried over from the
    // GGA.
    EXPECT_DOUBLE_EQ(assembler.delivered[0].altitude, 545.4);
    EXPECT_EQ(assembler.delivered[0].status, 0);
    EXPECT_DOUBLE_EQ(assembler.delivered[1].altitude, 545.4);
    EXPECT_EQ(assembler.delivered[1].status, 'A');
}

TEST(NmeaAssemblerTest, EachFixTakesItsOwnRmcsSpeedAndCourse) {
    const std::string first = "GPRMC,1,A,3114.1234,N,12130.5000,E,10.0,200.0,250215,,";
    const std::string second = "GPRMC,2,A,3114.1234,N,12130.5000,E,20.0,210.0,250215,,";
    const std::string firstVtg = "GPVTG,200.0,T,,M,10.0,N,18.5,K";
    const std::string secondVtg = "GPVTG,210.0,T,,M,20.0,N,37.0,K";
    const std::string otherVtg = "GPVTG,100.0,T,,M,27.0,N,50.0,K";
    struct Case {
        const char* name;
        std::vector<std::string> bodies;
    };
    // The RMC's own values must win wherever the VTG stands. The disagreeing VTG carries 50 km/h
    // and course 100, so neither number may appear in a delivered fix.
    const std::vector<Case> cases = {
        {"VTG after the RMC of its epoch", {first, firstVtg, second, secondVtg}},
        {"VTG before the RMC of its epoch", {firstVtg, first, secondVtg, second}},
        {"VTG that disagrees", {otherVtg, first, otherVtg, second}},
    };
    for (const Case& c : cases) {
        RecordingAssembler assembler;
        // Without this, the first body would count as the first sentence and deliver. In the
        // second case that is a VTG, and the indexes checked below would be off by one.
        assembler.Feed(kGga);  // the first delivery
        for (const std::string& body : c.bodies) {
            assembler.Feed(NmeaSentence(body));
        }
        ASSERT_EQ(assembler.delivered.size(), 3u) << c.name;
        EXPECT_EQ(assembler.delivered[1].speed, 18) << c.name;  // 10 knots at 1.852 km/h each
        EXPECT_EQ(assembler.delivered[1].course, 200) << c.name;
        EXPECT_EQ(assembler.delivered[2].speed, 37) << c.name;
        EXPECT_EQ(assembler.delivered[2].course, 210) << c.name;
    }
}

TEST(NmeaAssemblerTest, VtgValuesLastUntilTheNextDelivery) {
    RecordingAssembler assembler;
    assembler.Feed(kRmc);
    EXPECT_EQ(assembler.phaser.GetVtgSpeed(), CMnmea::kNoVtgValue);
    // The speed comes from the km/h field, 50.0, and not from the 27.0 knots. Having come after
    // the first delivery, this VTG does not deliver by itself, so its values stay readable until
    // the next RMC resets them to kNoVtgValue.
    assembler.Feed(NmeaSentence("GPVTG,100.0,T,,M,27.0,N,50.0,K"));
    EXPECT_EQ(assembler.phaser.GetVtgCourse(), 100);
    EXPECT_EQ(assembler.phaser.GetVtgSpeed(), 50);
    assembler.Feed(kRmc);
    EXPECT_EQ(assembler.phaser.GetVtgCourse(), CMnmea::kNoVtgValue);
    EXPECT_EQ(assembler.phaser.GetVtgSpeed(), CMnmea::kNoVtgValue);
}

TEST(NmeaAssemblerTest, EmptyCourseFieldKeepsTheLastCourse) {
    struct Case {
        const char* course;
        int expected;
    };
    RecordingAssembler assembler;
    // The steps share one assembler and depend on their order. The "0.0" step separates a real
    // course of 0 from a missing one: it replaces 90, and the empty field after it then keeps 0.
    const std::vector<Case> steps = {{"90.0", 90}, {"", 90}, {"", 90}, {"0.0", 0}, {"", 0}, {"271.9", 271}};
    for (const Case& step : steps) {
        assembler.Feed(
            NmeaSentence(std::string("GNRMC,1,A,3114.1234,N,12130.5000,E,0.1,") + step.course + ",250215,,"));
        EXPECT_EQ(assembler.delivered.back().course, step.expected) << "\"" << step.course << "\"";
    }
}

TEST(NmeaAssemblerTest, RmcInsideAGsvCycleIsIgnored) {
    RecordingAssembler assembler;
    assembler.phaser.SetParseMode(CMnmea::kParseWithSatellites);
    const std::string ignored = NmeaSentence("GPRMC,1,A,3114.1234,N,12130.5000,E,1.0,1.0,250215,,");
    assembler.Feed(kGga);
    // Message 1 of 2 leaves the cycle open. Were the next RMC delivered, the lists would start
    // afresh and the fifth satellite would not land in entry 4. The hemispheres differ, N in the
    // ignored RMC and S in kRmc, so the delivered record shows which one was used.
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
    // Commas are used as padding because they end the last real field and add nothing but empty
    // ones, so the cut line still parses as a GGA. The RMC is padded to bring the stream to 600
    // bytes and has no terminator either, so it stays pending until the CR below.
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
    // The count is 1 because Collect discards the result of its nested Feed. The RMC handed back
    // is parsed into the shared record but does not call the callback again. The block is lifted
    // once the callback returns, as the next RMC delivers normally.
    EXPECT_EQ(assembler.FeedCountingAccepted(kGga), 1);
    ASSERT_EQ(assembler.delivered.size(), 1u);
    EXPECT_EQ(assembler.phaser.GetRecord().status, 'A');  // parsed, not delivered
    assembler.Feed(kRmc);
    EXPECT_EQ(assembler.delivered.size(), 2u);
}

TEST(NmeaAssemblerTest, EveryTalkerReadDeliversItsFixAndOthersNothing) {
    struct Case {
        const char* talker;
        bool delivered;
    };
    // Talker codes are matched exactly, so lower-case "gp" is refused. BeiDou is read under two
    // codes, BD and GB. Each case uses a new assembler, so a refused sentence shows as no delivery
    // at all.
    for (const Case& c : std::vector<Case>{{"GP", true},
                                           {"GN", true},
                                           {"BD", true},
                                           {"GB", true},
                                           {"GL", true},
                                           {"GA", true},
                                           {"QZ", true},
                                           {"GI", false},
                                           {"II", false},
                                           {"gp", false}}) {
        RecordingAssembler assembler;
        assembler.Feed(NmeaSentence(std::string(c.talker) +
                                    "RMC,074155.799,A,3114.8770,N,12135.2463,E,0.30,4.94,250215,,,A"));
        ASSERT_EQ(assembler.delivered.size(), c.delivered ? 1u : 0u) << c.talker;
        if (c.delivered) {
            EXPECT_DOUBLE_EQ(assembler.delivered[0].latitude, 3114.877) << c.talker;
            EXPECT_EQ(assembler.delivered[0].status, 'A') << c.talker;
        }
    }
}

const char* const kReceiverLogs[] = {"nmea/bt451.log", "nmea/beidou-bd.log", "nmea/nmea-fuzzy-cases.log"};

// The satellites of the last sky view the reference decoder printed for the log.
struct SkySatellite {
    int prn, elevation, azimuth, snr;
    bool used;
};
std::vector<SkySatellite> LastSkyView(const std::string& checkFile) {
    std::string check = fixtures::ReadBytes(checkFile);
    // Searching from the end finds the last sky view, the one that matches the record after the
    // whole log has been fed. If the file has none, sky is npos and substr throws
    // std::out_of_range, which fails the test.
    size_t sky = check.rfind("{\"class\":\"SKY\"");
    std::string line = check.substr(sky, check.find('\n', sky) - sky);
    using fixtures::JsonFieldValues;
    const std::vector<std::string> prns = JsonFieldValues(line, "PRN");
    const std::vector<std::string> elevations = JsonFieldValues(line, "el");
    const std::vector<std::string> azimuths = JsonFieldValues(line, "az");
    const std::vector<std::string> snrs = JsonFieldValues(line, "ss");
    const std::vector<std::string> used = JsonFieldValues(line, "used");
    std::vector<SkySatellite> satellites;
    // The lists are parallel, one value per satellite in the same order. If a satellite lacked one
    // of the keys, its list would be shorter and at() would throw instead of reading past the end.
    // Fractions are cut off to compare with the integer fields of the record.
    for (size_t i = 0; i < prns.size(); ++i) {
        satellites.push_back({std::stoi(prns.at(i)), static_cast<int>(std::stod(elevations.at(i))),
                              static_cast<int>(std::stod(azimuths.at(i))),
                              static_cast<int>(std::stod(snrs.at(i))), used.at(i) == "true"});
    }
    return satellites;
}

TEST(NmeaReceiverLogTest, SatellitesMatchTheReferenceSkyView) {
    REQUIRE_SHARED_DATA("nmea/bt451.log.chk");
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
    // Zero marks an empty slot. Both lists are sorted before comparing because GSA order need not
    // be the order of the sky view.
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
    // A fixed seed makes mt19937 produce the same sequence on each run, so a failure can be
    // repeated. The generator runs on through all logs and rounds, so skipping one changes the
    // damage in those after it.
    std::mt19937 random(451);
    const char interesting[] = {'\0', '\r', '\n', ',', '*', '$', '.', '-', '9', 'G', 'P', '\xff'};
    for (const char* log : kReceiverLogs) {
        REQUIRE_SHARED_DATA(log);
        const std::string original = fixtures::ReadBytes(fixtures::SharedData(log));
        for (int round = 0; round < 40; ++round) {
            std::string damaged = original;
            for (size_t i = 0; i < damaged.size(); ++i) {
                // About one byte in 25 is hit. Half of the replacements come from characters that
                // matter to the parser, such as separators, '$' and digits, because purely random
                // bytes would seldom disturb the sentence structure.
                if (random() % 25 == 0) {
                    damaged[i] = random() % 2 ? interesting[random() % sizeof interesting]
                                              : static_cast<char>(random() % 256);
                }
            }
            RecordingAssembler assembler;
            assembler.phaser.SetParseMode(round % 2 ? CMnmea::kParseWithSatellites : CMnmea::kParseBasic);
            // What the damaged text yields is not checked, just that feeding it returns. The CR LF
            // fed next ends any unfinished line, and the one-message GSV closes a cycle the damage
            // may have left open, in which case the final RMC would be ignored. In basic mode that
            // GSV has no effect.
            assembler.Feed(damaged);
            // Whatever came before, a clean cycle and RMC are read again afterwards.
            assembler.Feed("\r\n" + NmeaSentence("GPGSV,1,1,00") + kRmc);
            ASSERT_FALSE(assembler.delivered.empty()) << log << " round " << round;
            EXPECT_DOUBLE_EQ(assembler.delivered.back().latitude, 3751.65) << log << " round " << round;
        }
    }
}

}  // namespace
