/*
 * Collects a receiver's bytes into lines and builds one GPS record from successive sentences.
 * AppendByte passes a finished line to PharseSentence, which splits and checks it and picks an
 * Update method by the sentence kind. Those methods read m_sentence through the Field helpers, so
 * a successful split has to come first. An accepted RMC sets m_nSentenceCounter to 0, which
 * AppendByte takes as the signal to deliver the record. EndEpoch then sets flags that let the next
 * GSV cycle and GSA replace the satellite data rather than add to it.
 */
#include "host/nmea_parser.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Set while an assembler's callback runs, so that bytes fed back from inside the callback are
// parsed but never start a second delivery.
bool g_bDeliveryInProgress = false;

// RMC gives speed in knots while the record holds whole km/h: 10 knots become 18.52 and are stored
// as 18.
constexpr double kKmhPerKnot = 1.852;

constexpr int kSatellitesPerMessage = 4;
constexpr int kFieldsPerSatellite = 4;
constexpr int kFirstSatelliteField = 4;

// The talkers read, in the order of their indexes.
constexpr char kTalkers[][3] = {"GP", "GN", "BD", "GB", "GL", "GA", "QZ"};

// The index of the talker whose two characters begin the text; -1 for any other.
int TalkerIndex(const char* text) {
    for (int i = 0; i < static_cast<int>(sizeof kTalkers / sizeof kTalkers[0]); ++i) {
        if (text[0] == kTalkers[i][0] && text[1] == kTalkers[i][1]) {
            return i;
        }
    }
    return -1;
}

bool IsFieldSeparator(char c) {
    return c == ',' || c == '*' || c == '\r' || c == '\n';
}

bool EndsChecksumRange(char c) {
    return c == '*' || c == '\r' || c == '\n';
}

// Whole units toward zero, held to 0..65535 (receivers' garbage must not overflow the cast).
unsigned short TruncateToU16(double value) {
    // Written as a negated test so that NaN, which is not greater than anything, gives 0 along
    // with zero and negative values.
    if (!(value > 0.0)) {
        return 0;
    }
    if (value >= 65535.0) {
        return 65535;
    }
    return static_cast<unsigned short>(value);
}

// Decimal integer text held to the range of int; 0 for an empty or non-numeric text.
int ParseInt(const char* text) {
    long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

double ParseDouble(const std::string& text) {
    double value = 0.0;
    AToDouble(&value, text.c_str());
    return value;
}

}  // namespace

// ---- CNmeaSentence ----

void CNmeaSentence::Reset() {
    m_nLength = 0;
    std::memset(m_fields, 0, sizeof(m_fields));
    m_nFieldCount = 0;
    m_nDataFieldCount = 0;
    m_nChecksumField = -1;
    m_nTalkerIndex = -1;
}

int CNmeaSentence::Sentence(const char* text, int length) {
    Reset();
    if (text && length > 0) {
        m_nLength = length < kTextCapacity ? length : kTextCapacity;
        std::memcpy(m_text, text, static_cast<size_t>(m_nLength));
    }
    return Pharse();
}

void CNmeaSentence::AddField(int start, int length) {
    m_fields[m_nFieldCount].start = static_cast<unsigned short>(start);
    m_fields[m_nFieldCount].length = static_cast<unsigned short>(length);
    ++m_nFieldCount;
}

int CNmeaSentence::Pharse() {
    if (m_nLength < 3 || m_text[0] != '$' || TalkerIndex(m_text + 1) < 0) {
        return 0;
    }
    bool dataEnded = false;
    int runStart = 1;
    for (int i = 1; i < m_nLength; ++i) {
        char c = m_text[i];
        if (!IsFieldSeparator(c)) {
            continue;
        }
        // A field is recorded when its separator is met, so text after the last separator is no
        // field. The scan skips the '$' of at most 1024 bytes, so it can meet no more than 1023
        // separators, the size of the table.
        if (m_nFieldCount < kFieldCapacity) {
            int runLength = i - runStart;
            if (runLength > kMaxFieldLength) {
                Reset();
                return 0;
            }
            AddField(runStart, runLength);
            // AddField has already raised the count, so it is now the index the next field will
            // get. In "$GPVTG,5*1A" with a CR behind it, field 1 is "5", the checksum index
            // becomes 2, and the data count stays 2 when the CR ends "1A".
            if (c == '*' && m_nChecksumField < 0) {
                m_nChecksumField = m_nFieldCount;
            }
            if (c != ',' && !dataEnded) {
                m_nDataFieldCount = m_nFieldCount;
                dataEnded = true;
            }
        }
        runStart = i + 1;
    }
    if (!dataEnded) {
        m_nDataFieldCount = m_nFieldCount;
    }
    m_nTalkerIndex = TalkerIndex(m_text + 1);
    return 1;
}

int CNmeaSentence::GetField(int index, char* buffer) const {
    if (!buffer || index < 0 || index >= m_nFieldCount) {
        return 0;
    }
    const CFieldItem& field = m_fields[index];
    std::memcpy(buffer, m_text + field.start, field.length);
    buffer[field.length] = '\0';
    return 1;
}

const char* CNmeaSentence::GetField(int index) const {
    if (index < 0 || index >= m_nFieldCount) {
        return nullptr;
    }
    return m_text + m_fields[index].start;
}

int CNmeaSentence::GetFieldSize(int index) const {
    if (index < 0 || index >= m_nFieldCount) {
        return 0;
    }
    return m_fields[index].length;
}

unsigned char CNmeaSentence::ComputeChecksum() const {
    unsigned char sum = 0;
    // The '$' at index 0 is left out and commas are included. For the two bytes "GP" alone, 0x47 ^
    // 0x50 gives 0x17.
    for (int i = 1; i < m_nLength && !EndsChecksumRange(m_text[i]); ++i) {
        sum ^= static_cast<unsigned char>(m_text[i]);
    }
    return sum;
}

int CNmeaSentence::IsChecksumBad(int index) const {
    char digits[kFieldBufferSize];
    if (!GetField(index, digits)) {
        return 0;
    }
    unsigned long value = std::strtoul(digits, nullptr, 16);
    return (value & 0xFFu) != ComputeChecksum() ? 1 : 0;
}

// ---- CMnmea ----

bool CMnmea::IsDataField(int index) const {
    // GetFieldSize returns 0 for a negative index, so no lower bound is needed here. Empty and
    // missing fields look alike to the Field helpers.
    return index < m_sentence.GetDataFieldCount() && m_sentence.GetFieldSize(index) > 0;
}

std::string CMnmea::FieldText(int index) const {
    if (!IsDataField(index)) {
        return std::string();
    }
    return std::string(m_sentence.GetField(index), static_cast<size_t>(m_sentence.GetFieldSize(index)));
}

int CMnmea::FieldInt(int index) const {
    return ParseInt(FieldText(index).c_str());
}

double CMnmea::FieldDouble(int index) const {
    return ParseDouble(FieldText(index));
}

char CMnmea::FieldChar(int index) const {
    return IsDataField(index) ? *m_sentence.GetField(index) : '\0';
}

void CMnmea::FieldTwoDigitTriple(int index, int* first, int* second, int* third) const {
    *first = 0;
    *second = 0;
    *third = 0;
    // sscanf leaves outputs it cannot fill untouched, hence the zeros above. "123519.00" gives 12,
    // 35 and 19 and stops at the point.
    std::sscanf(FieldText(index).c_str(), "%2d%2d%2d", first, second, third);
}

bool CMnmea::HasGoodChecksum() const {
    int index = m_sentence.GetChecksumFieldIndex();
    return index < 0 || !m_sentence.IsChecksumBad(index);
}

void CMnmea::CountSentence() {
    // Wrapping round to 0 would look like an accepted RMC to AppendByte and bring a delivery, so
    // the count stays at its limit.
    if (m_nSentenceCounter < UCHAR_MAX) {
        ++m_nSentenceCounter;
    }
}

int CMnmea::PharseSentence(const char* text, int length, SCPS_BASE_RAWINFO* record) {
    m_sentence.Reset();
    if (m_nParseMode == kParseNothing || !m_sentence.Sentence(text, length) || !HasGoodChecksum()) {
        return 0;
    }
    // Field 0 is the talker (checked by the split) and the sentence kind.
    const std::string field0 = FieldText(0);
    const std::string kind = field0.size() == 5 ? field0.substr(2) : std::string();
    if (kind == "RMC") {
        // A cycle is open between its first and last message; refusing the RMC then keeps it from
        // delivering a partly read sky view.
        if (!m_bGsvCycleComplete) {
            return 0;
        }
        m_nSentenceCounter = 0;
        return UpdateRMC(record);
    }
    if (kind == "GSV") {
        if (m_nParseMode != kParseWithSatellites) {
            return 0;
        }
        // Counting makes the counter non-zero, so a GSV does not pass for an RMC in AppendByte.
        // The result is the cycle flag and not UpdateGSV's: a message in mid-cycle returns 0
        // although its satellites are already in the record.
        CountSentence();
        UpdateGSV(record);
        return m_bGsvCycleComplete;
    }
    using Update = int (CMnmea::*)(SCPS_BASE_RAWINFO*);
    Update update = kind == "GGA"   ? &CMnmea::UpdateGGA
                    : kind == "GSA" ? &CMnmea::UpdateGSA
                    : kind == "VTG" ? &CMnmea::UpdateVTG
                                    : nullptr;
    if (!update) {
        return 0;
    }
    CountSentence();
    (this->*update)(record);
    return 1;
}

int CMnmea::UpdateRMC(SCPS_BASE_RAWINFO* record) {
    if (!record) {
        return 0;
    }
    FieldTwoDigitTriple(1, &record->hour, &record->minute, &record->second);
    FieldTwoDigitTriple(9, &record->day, &record->month, &record->year);
    if (record->year < 2000) {
        record->year += 2000;
    }
    record->latitudeHemisphere = FieldChar(4);
    record->longitudeHemisphere = FieldChar(6);
    record->longitude = FieldDouble(5);
    // An empty field reads as 0.0 and leaves the last split in place, so a sentence without a
    // position keeps the earlier degrees.
    if (record->longitude != 0.0) {
        GetLongLatDegree(FieldText(5).c_str(), &record->longitudeSplit);
    }
    record->latitude = FieldDouble(3);
    if (record->latitude != 0.0) {
        GetLongLatDegree(FieldText(3).c_str(), &record->latitudeSplit);
    }
    record->status = FieldChar(2);
    // The RMC's own values: a VTG of the same epoch often comes after it, so the one since the
    // last fix would be the previous epoch's. A receiver that knows no course (standing still)
    // leaves the field empty; the course it last gave is kept rather than turned to north.
    record->speed = TruncateToU16(FieldDouble(7) * kKmhPerKnot);
    if (IsDataField(8)) {
        record->course = TruncateToU16(FieldDouble(8));
    }
    return 1;
}

int CMnmea::UpdateGGA(SCPS_BASE_RAWINFO* record) {
    if (!record) {
        return 0;
    }
    record->hdop = FieldDouble(8);
    record->altitude = FieldDouble(9);
    return 1;
}

int CMnmea::UpdateGSA(SCPS_BASE_RAWINFO* record) {
    if (!record) {
        return 0;
    }
    record->fixMode = FieldChar(2);
    if (m_bNewUsedList) {
        for (int slot = 0; slot < kUsedSatelliteCapacity; ++slot) {
            record->usedSatellites[slot] = static_cast<unsigned char>(FieldInt(3 + slot));
        }
        m_bNewUsedList = false;
    } else {
        MergeUsedSatellites(record);
    }
    record->pdop = FieldDouble(15);
    return 1;
}

// A 0 marks a free slot, so a number of 0 is skipped. With 5 and 12 in the list, fields 12 and 70
// add just 70, in the first free slot; once the list is full the remaining fields are dropped.
void CMnmea::MergeUsedSatellites(SCPS_BASE_RAWINFO* record) const {
    unsigned char* begin = record->usedSatellites;
    unsigned char* end = begin + kUsedSatelliteCapacity;
    for (int field = 3; field < 3 + kUsedSatelliteCapacity; ++field) {
        unsigned char prn = static_cast<unsigned char>(FieldInt(field));
        if (prn == 0 || std::find(begin, end, prn) != end) {
            continue;
        }
        unsigned char* empty = std::find(begin, end, 0);
        if (empty == end) {
            return;
        }
        *empty = prn;
    }
}

int CMnmea::UpdateGSV(SCPS_BASE_RAWINFO* record) {
    if (!record || !IsDataField(2)) {
        return 0;
    }
    int total = FieldInt(1);
    int number = FieldInt(2);
    if (number <= 0) {
        return 0;
    }
    bool stored = false;
    if (number == 1) {
        StartSatelliteCycle(record);
        // Cleared before the comparison with total, so a cycle of one message (1 of 1) opens and
        // completes in the same call.
        m_bGsvCycleComplete = 0;
        stored = true;
    }
    if (number == total) {
        m_bGsvCycleComplete = 1;
    }
    // After message 1 the talkers match, since StartSatelliteCycle has just set m_nCycleTalker. A
    // later message from another talker is not stored, as it would land in the wrong cycle.
    if (m_sentence.GetTalkerIndex() == m_nCycleTalker && AddCycleSatellites(record)) {
        stored = true;
    }
    return stored ? 1 : 0;
}

void CMnmea::StartSatelliteCycle(SCPS_BASE_RAWINFO* record) {
    const int talker = m_sentence.GetTalkerIndex();
    // UpdateGSV found field 2, so the sentence was split and the index is 0 to 6. A GP cycle (bit
    // value 1) and then a GL one (16) make 17 and share the table; the next GP cycle finds its bit
    // set and clears everything first.
    const unsigned talkerBit = 1u << talker;
    if (m_bNewSkyView || (m_nTalkersInTable & talkerBit)) {
        std::memset(record->satellites, 0, sizeof(record->satellites));
        record->satellitesInView = 0;
        m_nSatelliteCount = 0;
        m_nTalkersInTable = 0;
        m_bNewSkyView = false;
    }
    m_nTalkersInTable |= talkerBit;
    m_nCycleTalker = talker;
    // Duplicates are sought from here on, so the same number in another talker's cycle is kept as
    // a separate entry.
    m_nCycleStart = m_nSatelliteCount;
    // The field may hold any number: clamped first, so that the sum cannot overflow.
    const int inView = record->satellitesInView + std::clamp(FieldInt(3), 0, UCHAR_MAX);
    record->satellitesInView = static_cast<unsigned char>(std::min(inView, UCHAR_MAX));
}

SCPS_SATELLITE_INFO CMnmea::FieldSatellite(int index) const {
    SCPS_SATELLITE_INFO satellite{};
    satellite.prn = static_cast<unsigned char>(FieldInt(index));
    satellite.elevation = static_cast<unsigned char>(FieldInt(index + 1));
    satellite.azimuth = static_cast<unsigned short>(FieldInt(index + 2));
    satellite.snr = static_cast<unsigned char>(FieldInt(index + 3));
    return satellite;
}

bool CMnmea::IsInCurrentCycle(const SCPS_BASE_RAWINFO* record, unsigned char prn) const {
    const SCPS_SATELLITE_INFO* begin = record->satellites + m_nCycleStart;
    const SCPS_SATELLITE_INFO* end = record->satellites + m_nSatelliteCount;
    return std::any_of(begin, end, [prn](const SCPS_SATELLITE_INFO& entry) { return entry.prn == prn; });
}

bool CMnmea::AddCycleSatellites(SCPS_BASE_RAWINFO* record) {
    bool stored = false;
    // Only whole groups are satellites: NMEA 4.10 ends the message with a signal id.
    for (int group = 0; group < kSatellitesPerMessage; ++group) {
        // With three satellites and a signal id there are 17 data fields: the third group ends at
        // 12 + 4 = 16 and is read, while the fourth would need 20 and ends the loop.
        const int field = kFirstSatelliteField + group * kFieldsPerSatellite;
        if (field + kFieldsPerSatellite > m_sentence.GetDataFieldCount() ||
            m_nSatelliteCount >= kSatelliteInViewCapacity) {
            break;
        }
        SCPS_SATELLITE_INFO satellite = FieldSatellite(field);
        // A receiver that tracks a second signal of a satellite may list it twice in one cycle.
        if (satellite.prn == 0 || IsInCurrentCycle(record, satellite.prn)) {
            continue;
        }
        record->satellites[m_nSatelliteCount++] = satellite;
        stored = true;
    }
    return stored;
}

int CMnmea::UpdateVTG(SCPS_BASE_RAWINFO* record) {
    if (!record) {
        return 0;
    }
    m_nVtgCourse = TruncateToU16(FieldDouble(1));
    m_nVtgSpeed = TruncateToU16(FieldDouble(7));
    return 1;
}

void CMnmea::EndEpoch() {
    m_nVtgCourse = kNoVtgValue;
    m_nVtgSpeed = kNoVtgValue;
    // The record itself is left alone: its table and used list stay readable until the next GSV
    // cycle or GSA replaces them.
    m_bNewSkyView = true;
    m_bNewUsedList = true;
}

// ---- CNmeaRawDataPhaser ----

int CNmeaRawDataPhaser::AppendByte(unsigned char byte) {
    // There is room here because the length goes back to 0 as soon as it reaches kMaxLineLength.
    // In a CR LF pair the CR ends the sentence and the LF makes a line of one byte, dropped below
    // for lacking '$'.
    m_line[m_nLineLength++] = static_cast<char>(byte);
    if (byte != '\r' && byte != '\n' && m_nLineLength < kMaxLineLength) {
        return 0;
    }
    // The line is taken before parsing (the sentence keeps its own copy), so bytes that a callback
    // feeds back start a line of their own.
    int length = m_nLineLength;
    m_nLineLength = 0;
    if (m_line[0] != '$' || !PharseSentence(m_line, length, &m_record)) {
        return 0;
    }
    // A counter of 0 means the sentence just accepted was an RMC, since the other kinds raise it.
    if (!g_bDeliveryInProgress && (m_nSentenceCounter == 0 || m_bFirstDelivery)) {
        Deliver();
    }
    return 1;
}

void CNmeaRawDataPhaser::Deliver() {
    m_bFirstDelivery = 0;
    if (m_pfnCallback) {
        g_bDeliveryInProgress = true;
        m_pfnCallback(&m_record, m_pCallbackContext);
        g_bDeliveryInProgress = false;
    }
    // Runs after the callback, which can thus still read the epoch's VTG values, and also without
    // a callback, so that satellites do not pile up over epochs.
    EndEpoch();
}

int CNmeaRawDataPhaser::AppendBuffer(const unsigned char* bytes, int count) {
    int result = 0;
    for (int i = 0; bytes && i < count; ++i) {
        // When the buffer ends in CR LF, the result is the LF's 0, even if the sentence before it
        // was accepted.
        result = AppendByte(bytes[i]);
    }
    return result;
}

void CNmeaRawDataPhaser::AssignProc_GPS(void* context, NmeaRecordCallback callback) {
    m_pCallbackContext = context;
    m_pfnCallback = callback;
}

// ---- coordinate and number text ----

void GetLongLatDegree(const char* text, LATLONG_DEGREE_INFO* info) {
    if (!text || !info) {
        return;
    }
    std::string coordinate(text);
    size_t point = coordinate.find('.');
    if (point == std::string::npos) {
        point = coordinate.size();
    }
    // For "4807.038" the point is at 4: "0.038" times 60 gives 2.28 seconds, "07" the minutes and
    // "48" the degrees. The added "0" yields 0 seconds when there is no point.
    info->second = ParseDouble("0" + coordinate.substr(point)) * 60.0;
    info->minute = point > 2 ? ParseDouble(coordinate.substr(point - 2, 2)) : 0.0;
    info->degree = point > 2 ? ParseDouble(coordinate.substr(0, point - 2)) : 0.0;
}

// Takes '.' as the decimal point whatever the locale. The output is set to 0 first, so a bad
// character leaves 0 and no partial value: "12a" gives 0, "-12.5" gives -12.5.
void AToDouble(double* out, const char* text) {
    if (!out) {
        return;
    }
    *out = 0.0;
    if (!text) {
        return;
    }
    bool negative = *text == '-';
    if (*text == '+' || *text == '-') {
        ++text;
    }
    double value = 0.0;
    bool inFraction = false;
    double place = 0.1;  // the weight of the next digit after the decimal point
    for (; *text; ++text) {
        if (*text == '.') {
            inFraction = true;
            continue;
        }
        if (*text < '0' || *text > '9') {
            return;
        }
        int digit = *text - '0';
        if (inFraction) {
            value += digit * place;
            place /= 10.0;
        } else {
            value = value * 10.0 + digit;
        }
    }
    *out = negative ? -value : value;
}
