#pragma once
// NMEA 0183 input: a receiver's byte stream becomes the raw GPS record.
//
// CNmeaSentence splits one sentence into fields; CMnmea reads the RMC, GGA, GSA, GSV and VTG
// sentences into a record; CNmeaRawDataPhaser assembles sentences from the stream and hands the
// record to a callback after every RMC sentence (and once for the very first sentence it
// accepts). Sentences whose checksum does not match are dropped; those without one are taken.
//
// Receivers that track several satellite systems name their sentences by system ("$GP" GPS,
// "$GL" GLONASS, "$GA" Galileo, "$BD" or "$GB" BeiDou, "$QZ" QZSS) or as a combined solution
// ("$GN"); all of these are read alike. Between two deliveries the sky views of the systems add up
// in the record's satellite table and the used satellites of every GSA sentence add up in its
// used list.
#include <string>

#include "foundation/gps_records.h"

// One field of a sentence: where it starts in the text and how long it is.
struct CFieldItem {
    unsigned short start;
    unsigned short length;
};

class CNmeaSentence {
public:
    static constexpr int kTextCapacity = 1024;
    static constexpr int kFieldCapacity = 1023;
    static constexpr int kMaxFieldLength = 56;
    // The buffer size GetField's callers give; every field with its terminator fits.
    static constexpr int kFieldBufferSize = 100;

    CNmeaSentence() = default;
    virtual ~CNmeaSentence() = default;

    // Resets, copies at most kTextCapacity bytes of the text and splits it; Pharse's result.
    int Sentence(const char* text, int length);
    // Splits the text into fields at ',', '*', CR and LF. 0 when the text does not begin with '$'
    // and one of the talkers read or a field is longer than kMaxFieldLength (the sentence is then
    // reset), else 1.
    virtual int Pharse();
    void Reset();

    // Copies the field into buffer (kFieldBufferSize bytes) with a terminating zero; 1, or 0 with
    // the buffer untouched for an index outside the recorded fields.
    int GetField(int index, char* buffer) const;
    // The field's first character in the text (not terminated), or null outside the fields.
    const char* GetField(int index) const;
    // The field's length, 0 outside the fields.
    int GetFieldSize(int index) const;
    int GetFieldCount() const { return m_nFieldCount; }
    // The fields up to the one ended by the first '*', CR or LF (all of them when there is none):
    // the checksum digits and what follows them are not data.
    int GetDataFieldCount() const { return m_nDataFieldCount; }
    // The talker of a split sentence: 0 "GP", 1 "GN", 2 "BD", 3 "GB", 4 "GL", 5 "GA", 6 "QZ";
    // -1 before a successful split.
    int GetTalkerIndex() const { return m_nTalkerIndex; }

    // XOR of the bytes after '$' up to the first '*', CR or LF.
    virtual unsigned char ComputeChecksum() const;
    // 1 when the field, read as hexadecimal, differs from ComputeChecksum; 0 when it matches or the
    // field is missing.
    int IsChecksumBad(int index) const;
    // The index of the field after the first '*', or -1 when the sentence has no '*'.
    int GetChecksumFieldIndex() const { return m_nChecksumField; }

private:
    void AddField(int start, int length);

    char m_text[kTextCapacity] = {};
    int m_nLength = 0;
    CFieldItem m_fields[kFieldCapacity] = {};
    int m_nFieldCount = 0;
    int m_nDataFieldCount = 0;
    int m_nChecksumField = -1;
    int m_nTalkerIndex = -1;
};

class CMnmea {
public:
    enum : unsigned char {
        kParseNothing = 0,
        kParseBasic = 1,           // RMC, GGA, GSA, VTG
        kParseWithSatellites = 2,  // also GSV
    };
    static constexpr unsigned short kNoVtgValue = 65535;

    CMnmea() = default;
    virtual ~CMnmea() = default;

    // Parses one sentence into the record; non-zero when it was accepted. A GSV sentence is
    // accepted when it completes its cycle; an RMC sentence only outside a GSV cycle.
    int PharseSentence(const char* text, int length, SCPS_BASE_RAWINFO* record);

    // Read the fields of the current sentence into the record; 1, or 0 for a null record.
    // A fix takes the RMC's own speed and course; an empty course field keeps the last course.
    int UpdateRMC(SCPS_BASE_RAWINFO* record);
    int UpdateGGA(SCPS_BASE_RAWINFO* record);
    // The first GSA after a delivery replaces the used list; later ones add the satellites the
    // list lacks, while it has room.
    int UpdateGSA(SCPS_BASE_RAWINFO* record);
    // Message 1 of a cycle starts the talker's sky view: it adds to the table of the other
    // talkers since the last delivery, or starts the table afresh when it is the first cycle since
    // then or its talker's cycle is in the table already. Satellites go into the table in arrival
    // order while it has room, a satellite repeated within its cycle only once. Also 0 when the
    // message stores nothing (no message number, the table full, or the continuation of a cycle
    // that is not the one being read).
    int UpdateGSV(SCPS_BASE_RAWINFO* record);
    // Keeps the VTG course and speed for GetVtgCourse and GetVtgSpeed; fixes never take them.
    int UpdateVTG(SCPS_BASE_RAWINFO* record);

    unsigned char GetParseMode() const { return m_nParseMode; }
    void SetParseMode(unsigned char mode) { m_nParseMode = mode; }
    // The values of the last VTG sentence since the last delivery, kNoVtgValue for none.
    unsigned short GetVtgCourse() const { return m_nVtgCourse; }
    unsigned short GetVtgSpeed() const { return m_nVtgSpeed; }

protected:
    // After a delivery: the VTG values are forgotten, and the next sky view and used list start
    // afresh.
    void EndEpoch();

    // Accepted sentences other than RMC since the last RMC.
    unsigned char m_nSentenceCounter = 0;
    unsigned char m_bFirstDelivery = 1;

private:
    bool HasGoodChecksum() const;
    // Counts an accepted sentence other than RMC; the count stops at its largest value.
    void CountSentence();
    // Data fields end at the first field ended by a byte other than a comma: the checksum digits
    // and what follows them read as empty fields.
    bool IsDataField(int index) const;
    std::string FieldText(int index) const;
    int FieldInt(int index) const;
    double FieldDouble(int index) const;
    char FieldChar(int index) const;
    // Field read as three two-digit numbers; numbers the field lacks are 0.
    void FieldTwoDigitTriple(int index, int* first, int* second, int* third) const;
    // The satellite whose group of four fields begins at the index.
    SCPS_SATELLITE_INFO FieldSatellite(int index) const;

    // Opens the cycle of the current sentence's talker in the satellite table.
    void StartSatelliteCycle(SCPS_BASE_RAWINFO* record);
    // Stores the whole satellite groups of the current GSV message; true when it stored one.
    bool AddCycleSatellites(SCPS_BASE_RAWINFO* record);
    bool IsInCurrentCycle(const SCPS_BASE_RAWINFO* record, unsigned char prn) const;
    // Adds the GSA's satellite numbers the used list lacks, into its empty slots.
    void MergeUsedSatellites(SCPS_BASE_RAWINFO* record) const;

    unsigned char m_nParseMode = kParseBasic;
    CNmeaSentence m_sentence;
    int m_bGsvCycleComplete = 1;
    // VTG values given since the last delivery, kNoVtgValue for none.
    unsigned short m_nVtgCourse = kNoVtgValue;
    unsigned short m_nVtgSpeed = kNoVtgValue;

    // The satellite table of the record: entries in use, where the cycle being read begins, its
    // talker (-1 none) and one bit per talker whose cycle is in the table.
    int m_nSatelliteCount = 0;
    int m_nCycleStart = 0;
    int m_nCycleTalker = -1;
    unsigned m_nTalkersInTable = 0;
    // Set after construction and after a delivery: the next cycle starts the table afresh, the
    // next GSA the used list.
    bool m_bNewSkyView = true;
    bool m_bNewUsedList = true;
};

// The assembler's callback: the record and the context given with it. Its result is not used.
using NmeaRecordCallback = int (*)(SCPS_BASE_RAWINFO* record, void* context);

class CNmeaRawDataPhaser : public CMnmea {
public:
    // A line without CR or LF is cut after this many bytes.
    static constexpr int kMaxLineLength = 513;

    CNmeaRawDataPhaser() = default;

    // Adds one byte; 1 when it completed a sentence that was accepted, else 0.
    int AppendByte(unsigned char byte);
    // AppendByte for each byte in order; the result of the last one (0 for no bytes).
    int AppendBuffer(const unsigned char* bytes, int count);
    void AssignProc_GPS(void* context, NmeaRecordCallback callback);

    // The record being built: never cleared, so it keeps the last value of every field.
    const SCPS_BASE_RAWINFO& GetRecord() const { return m_record; }

private:
    void Deliver();

    char m_line[kMaxLineLength] = {};
    int m_nLineLength = 0;
    SCPS_BASE_RAWINFO m_record{};
    NmeaRecordCallback m_pfnCallback = nullptr;
    void* m_pCallbackContext = nullptr;
};

// Splits an NMEA coordinate (ddmm.mmmm or dddmm.mmmm) into degrees, minutes and seconds.
void GetLongLatDegree(const char* text, LATLONG_DEGREE_INFO* info);
// Decimal text with an optional sign to double; 0 for an empty text or one with any character
// other than digits and '.'.
void AToDouble(double* out, const char* text);
