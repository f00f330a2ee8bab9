#pragma once
// Reads a map style profile written as an INI text file into one MM6_PROFILE_SCALEOBJECT, which
// CMMapProfile::SetProfile can then take (and SaveMPB write as a binary profile).
//
// Lists are comma-separated; runs of commas count as one. Pairs are written with the value at the
// lower end first: a segment as "low,high", a pixel pair as "atLow,atHigh". Decimal numbers read
// like atoi (no digits gives 0) and keep their low 32 bits; hexadecimal ones accept a 0x prefix.
// A value missing at the end of a list leaves its field unchanged; values beyond the last field
// are ignored; a byte field takes the low 8 bits of its number.
#include "foundation/ini_reader.h"
#include "mapengine/style/map_profile.h"

class CProfilePharse {
public:
    // The record is not initialised until a file is read.
    CProfilePharse();
    virtual ~CProfilePharse();
    CProfilePharse(const CProfilePharse&) = delete;
    CProfilePharse& operator=(const CProfilePharse&) = delete;

    // Reads the INI profile at path into m_profile. 0 when the file does not open (the record is
    // untouched), when it has no "ProfileHeader" section or a "FormatVersion" other than 6 (the
    // record then holds the defaults); else 1.
    int ProfilePharse(const unsigned short* path);
    // Zeroes the record; the first BackgroundRGB word of palettes 0 and 1 becomes 0xFFFFFF, and
    // the font size of every line set, of PolygonFont and of POIFont 8.
    void InitiateProfile();

    // Value readers: 0 for null text (nothing stored), else 1.
    // Up to n decimal (or, for colours, hexadecimal) numbers into out[0], out[1], ...
    static int GetValueArrayByString(const char* text, unsigned int* out, unsigned int n);
    static int GetColorArrayByString(const char* text, unsigned int* out, unsigned int n);
    // Text mode (hexadecimal), size.
    static int GetFontValuebyString(const char* text, MM6_PROFILE_FONT_1* out);
    // Low, High.
    static int GetSegmentValuebyString(const char* text, MM6_PROFILE_SEGMENT* out);
    // AtLow, AtHigh.
    static int GetLinePixelValuebyString(const char* text, MM6_PROFILE_PIXEL* out);
    // Low, High, Mode (hexadecimal), width at Low, width at High.
    static int GetLineValuebyString(const char* text, MM6_PROFILE_LINE* out);
    // Low, High, then for Size0, Size1 and Size2 the size at Low and the size at High.
    static int GetArrowValuebyString(const char* text, MM6_PROFILE_ARROW* out);

    // Section readers: the keys of one section into one record; a missing key leaves its field
    // unchanged. 0 when the section does not exist, else 1.
    int GetPolylineBySection(const char* section, MM6_PROFILE_LINE_SET* out) const;
    int GetPolygonBySection(const char* section, MM6_PROFILE_POLYGON_SET* out) const;
    int GetPOIBySection(const char* section, MMF_PROFILE_POI_SET* out) const;
    int GetViewportBySection(const char* section, MM6_PROFILE_VIEWPORT* out) const;
    int GetZShiftPitchBySection(const char* section, MM6_PROFILE_PITCHZSHIFT* out) const;
    int GetAutoZoomBySection(const char* section, MM6_PROFILE_AUTOZOOM* out) const;
    int GetColorBySection(const char* section, MM6_PROFILE_COLOR_PALETTE* out) const;

    MM6_PROFILE_SCALEOBJECT m_profile;

private:
    bool HasSection(const char* section) const;
    // A key of one integer into a byte (low 8 bits); unchanged when the key is missing or holds
    // no number.
    void ReadByteKey(const char* section, const char* key, unsigned char* out) const;
    void ReadHeader();
    void ReadScaleDefine();
    void ReadNumberedSections();

    CMmIniFile m_ini;
};
