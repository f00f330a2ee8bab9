// The binary profile file: a 12-byte version text, the 64-byte UTF-16 title and the three
// records, 73,528 bytes, every field little-endian and in record order, unused bytes included.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/mm_file.h"
#include "foundation/mstring.h"
#include "foundation/text_convert.h"
#include "foundation/whole_file_writer.h"
#include "mapengine/style/map_profile.h"

namespace {

// Compared and written as 12 raw bytes; the terminating zero of the literal is not part of the
// file.
constexpr char kVersionText[] = "V6.0-0806202";
constexpr unsigned int kVersionBytes = 12;
constexpr unsigned int kTitleBytes = 2 * CMMapProfile::kTitleUnits;
constexpr unsigned int kHeadBytes = kVersionBytes + kTitleBytes;
// The struct size can stand for the stored size because the records declare their filler bytes as
// members and the Visit functions move those too.
constexpr unsigned int kRecordBytes = sizeof(MM6_PROFILE_SCALEOBJECT);
// 12 + 64 = 76 bytes of head, plus 3 * 24,484 = 73,452 bytes of records, makes 73,528.
constexpr unsigned int kFileBytes = kHeadBytes + CMMapProfile::kProfileCount * kRecordBytes;
static_assert(sizeof(kVersionText) == kVersionBytes + 1, "the version text has 12 bytes");
static_assert(kFileBytes == 73528, "a profile file has 73,528 bytes");

// Appends fields little-endian.
class CFieldWriter {
public:
    // Keeps the pointer, so the vector must outlive the writer. The method names match those of
    // CFieldReader, which lets one Visit template serve both saving and loading.
    explicit CFieldWriter(std::vector<unsigned char>* out) : m_out(out) {}
    void U8(const unsigned char& v) { m_out->push_back(v); }
    // The low byte goes first: 0x1234 is written as 34 12.
    void U16(const unsigned short& v) {
        m_out->push_back(static_cast<unsigned char>(v));
        m_out->push_back(static_cast<unsigned char>(v >> 8));
    }
    void U32(const unsigned int& v) {
        for (int shift = 0; shift < 32; shift += 8) {
            m_out->push_back(static_cast<unsigned char>(v >> shift));
        }
    }
    // Moves the bit pattern rather than the number, so a value comes back from the file exactly as
    // it was saved.
    void F32(const float& v) {
        unsigned int bits;
        std::memcpy(&bits, &v, sizeof(bits));
        U32(bits);
    }

private:
    std::vector<unsigned char>* m_out;
};

// Takes fields little-endian from a buffer the caller has checked to be long enough.
class CFieldReader {
public:
    // No method checks for the end of the buffer; each one just moves the pointer on by the size
    // of its field.
    explicit CFieldReader(const unsigned char* in) : m_in(in) {}
    void U8(unsigned char& v) { v = *m_in++; }
    void U16(unsigned short& v) {
        v = static_cast<unsigned short>(m_in[0] | m_in[1] << 8);
        m_in += 2;
    }
    void U32(unsigned int& v) {
        v = 0;
        // Starts at the last byte, which is the highest: 78 56 34 12 becomes 0x12345678.
        for (int i = 3; i >= 0; --i) {
            v = v << 8 | m_in[i];
        }
        m_in += 4;
    }
    void F32(float& v) {
        unsigned int bits;
        U32(bits);
        std::memcpy(&v, &bits, sizeof(v));
    }

private:
    const unsigned char* m_in;
};

// Each Visit moves one record's fields, in stored order, through a writer or a reader.
template <class Io, size_t N>
void VisitBytes(Io& io, unsigned char (&bytes)[N]) {
    for (unsigned char& b : bytes) {
        io.U8(b);
    }
}

template <class Io, size_t N>
void VisitWords(Io& io, unsigned int (&words)[N]) {
    for (unsigned int& w : words) {
        io.U32(w);
    }
}

// The upper bound is stored before the lower one, here and in the pixel pairs below.
template <class Io>
void Visit(Io& io, MM6_PROFILE_SEGMENT& r) {
    io.U32(r.High);
    io.U32(r.Low);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_PIXEL& r) {
    io.U8(r.AtHigh);
    io.U8(r.AtLow);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_FONT_1& r) {
    io.U8(r.TextMode);
    io.U8(r.Size);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_LINE& r) {
    io.U8(r.Mode);
    Visit(io, r.Width);
    io.U8(r.Unused);
    Visit(io, r.Range);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_ARROW& r) {
    Visit(io, r.Size0);
    Visit(io, r.Size1);
    Visit(io, r.Size2);
    // Filler bytes are moved as well. Skipping them would shift the fields that follow and lose
    // whatever a loaded file had in them.
    VisitBytes(io, r.Unused);
    Visit(io, r.Range);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_LINE_SET& r) {
    io.U8(r.Layer);
    io.U8(r.Focus);
    io.U8(r.DrawType);
    io.U8(r.Unused);
    Visit(io, r.Range);
    Visit(io, r.Line);
    Visit(io, r.Font);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_POLYGON_SET& r) {
    io.U8(r.Focus);
    io.U8(r.LayerType);
    VisitBytes(io, r.Unused0);
    Visit(io, r.Range);
    Visit(io, r.RoofCoverage);
    Visit(io, r.TransparentCoverage);
    Visit(io, r.RootPercentage);
    VisitBytes(io, r.Unused1);
    Visit(io, r.FontRange);
    Visit(io, r.TextureRange);
}

template <class Io>
void Visit(Io& io, MMF_PROFILE_POI_SET& r) {
    io.U8(r.Layer);
    VisitBytes(io, r.Unused0);
    Visit(io, r.Range);
    Visit(io, r.Width);
    VisitBytes(io, r.Unused1);
    Visit(io, r.FontRange);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_VIEWPORT& r) {
    Visit(io, r.Pitch);
    VisitBytes(io, r.Unused);
    io.F32(r.DistanceInv);
    Visit(io, r.Range);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_PITCHZSHIFT& r) {
    Visit(io, r.PitchRange);
    Visit(io, r.GroundCoverage);
    Visit(io, r.BdCoverage3D);
    // This record takes an odd seven bytes, so the fields stored after the eight of them do not
    // depend on any alignment in the file.
    io.U8(r.YCenterPercentage);
}

template <class Io>
void Visit(Io& io, MM6_PROFILE_AUTOZOOM& r) {
    Visit(io, r.Range);
    io.U32(r.ScaleAtHigh);
    io.U32(r.ScaleAtLow);
}

// The runs come from the table in map_profile.cpp, so its order and counts decide the 371 words,
// or 1,484 bytes, that a palette takes in the file.
template <class Io>
void Visit(Io& io, MM6_PROFILE_COLOR_PALETTE& r) {
    for (const SProfilePaletteRun& run : kProfilePaletteRuns) {
        unsigned int* words = run.words(r);
        for (unsigned int i = 0; i < run.count; ++i) {
            io.U32(words[i]);
        }
    }
}

template <class Io, class Record, size_t N>
void VisitAll(Io& io, Record (&records)[N]) {
    for (Record& r : records) {
        Visit(io, r);
    }
}

// The order of these calls is the file format for loading and saving alike. The size check above
// looks at the struct, not at the calls, so a field left out or moved here would still compile and
// would misplace everything after it.
template <class Io>
void Visit(Io& io, MM6_PROFILE_SCALEOBJECT& r) {
    io.U8(r.StartScale);
    io.U8(r.ScaleLayerNum);
    io.U8(r.ScaleBasePixel);
    io.U8(r.Unused0);
    VisitWords(io, r.ScaleArray);
    VisitAll(io, r.ColorPalette);
    VisitAll(io, r.LineSet);
    VisitAll(io, r.PolyLayer);
    VisitAll(io, r.POILayer);
    Visit(io, r.MyPOILayer);
    Visit(io, r.TargetLine);
    Visit(io, r.RouteLine);
    Visit(io, r.TrackLine);
    Visit(io, r.FocusObj);
    Visit(io, r.OneWayArrow);
    Visit(io, r.RouteArrow);
    Visit(io, r.TurnArrow);
    io.U8(r.MaxTextRoadLen);
    io.U8(r.MaxTextRoadObj);
    io.U8(r.MaxTextPolygonObj);
    io.U8(r.MaxTextPOIObj);
    io.U8(r.MaxDrawPOIObj);
    Visit(io, r.PolygonFont);
    Visit(io, r.POIFont);
    // Five limits, two fonts of two bytes and these three bytes make 12, which brings POIDrawIndex
    // from offset 22240 to 22252.
    VisitBytes(io, r.Unused1);
    VisitWords(io, r.POIDrawIndex);
    VisitWords(io, r.RoadSignIndex);
    VisitAll(io, r.ViewportRange);
    VisitAll(io, r.ZShiftPitch);
    VisitAll(io, r.AutoZoomSpeed);
    VisitAll(io, r.AutoZoomTurnHW);
    VisitAll(io, r.AutoZoomTurn);
}

// Moves all 32 units whether or not a terminator comes earlier, so the title takes a fixed 64
// bytes.
template <class Io>
void VisitTitle(Io& io, unsigned short* title) {
    for (unsigned int i = 0; i < CMMapProfile::kTitleUnits; ++i) {
        io.U16(title[i]);
    }
}

// Reads up to n bytes from the start of the file at path into bytes (zero-filled beyond what
// was read). The count read, or -1 when the file does not open.
long ReadFileStart(const unsigned short* path, unsigned char* bytes, unsigned int n) {
    // Cleared first, so that after a short read the callers see zeros instead of leftover memory.
    std::memset(bytes, 0, n);
    CMMFile file;
    if (!file.Open(path)) {
        return -1;
    }
    const unsigned int got = file.ReadFrom(0, bytes, n);
    file.Close();
    return got;
}

// The length is tested before the text, which refuses both -1 for a file that did not open and a
// file shorter than 12 bytes. The cast keeps the comparison signed; where long has 32 bits, an
// unsigned one would turn -1 into a huge count.
bool HasVersionText(const unsigned char* bytes, long got) {
    return got >= static_cast<long>(kVersionBytes) && std::memcmp(bytes, kVersionText, kVersionBytes) == 0;
}

}  // namespace

int CMMapProfile::LoadMPB(const unsigned short* path) {
    std::vector<unsigned char> bytes(kFileBytes);
    // At most 73,528 bytes are requested, so anything a longer file holds beyond them is ignored.
    const long got = ReadFileStart(path, bytes.data(), kFileBytes);
    // A file cut short would leave the records half old, half new: it is refused whole.
    if (!HasVersionText(bytes.data(), got) || got < static_cast<long>(kFileBytes)) {
        return 0;
    }
    // Decoded into separate memory first, and copied over the held records once all three are
    // complete.
    std::unique_ptr<MM6_PROFILE_SCALEOBJECT[]> profiles(new MM6_PROFILE_SCALEOBJECT[kProfileCount]);
    unsigned short title[kTitleUnits];
    CFieldReader reader(bytes.data() + kVersionBytes);
    VisitTitle(reader, title);
    for (unsigned int n = 0; n < kProfileCount; ++n) {
        Visit(reader, profiles[n]);
    }
    // The records are overwritten in place, so pointers handed out by GetProfile stay valid and
    // now show the loaded values.
    std::copy(profiles.get(), profiles.get() + kProfileCount, m_profiles);
    std::copy(title, title + kTitleUnits, m_title);
    return 1;
}

int CMMapProfile::SaveMPB(const unsigned short* path, const unsigned short* title) {
    char narrowPath[kNarrowPathCapacity];
    // A path that cannot be converted ends the call before anything is built or changed.
    if (!MNarrowPath(path, narrowPath, sizeof(narrowPath))) {
        return 0;
    }
    // Starts as zeros, so the units after a short title go into the file as zeros.
    unsigned short newTitle[kTitleUnits] = {};
    if (title) {
        // Takes at most 31 units, which leaves the last one for the terminator.
        MStrNCpy(newTitle, title, kTitleUnits - 1);
    } else {
        std::copy(m_title, m_title + kTitleUnits, newTitle);
    }
    std::vector<unsigned char> bytes(kVersionText, kVersionText + kVersionBytes);
    // The final size is known, so one allocation holds the whole file while the fields are
    // appended.
    bytes.reserve(kFileBytes);
    CFieldWriter writer(&bytes);
    VisitTitle(writer, newTitle);
    // The reference is not const because the Visit templates are shared with the reader, which
    // assigns through it; the writer just reads the fields.
    for (MM6_PROFILE_SCALEOBJECT& profile : m_profiles) {
        Visit(writer, profile);
    }
    if (!ReplaceWholeFile(narrowPath, bytes)) {
        return 0;
    }
    // The held title changes only after the file has been replaced, so a failed save leaves the
    // object as it was.
    std::copy(newTitle, newTitle + kTitleUnits, m_title);
    return 1;
}

int GetProfileTitle(const unsigned short* path, unsigned short* out, unsigned int maxUnits) {
    unsigned char bytes[kHeadBytes];
    // Reads just the 76 bytes of the head, so a file whose records are cut short still gives its
    // title here, though LoadMPB would refuse it.
    const long got = ReadFileStart(path, bytes, kHeadBytes);
    if (!HasVersionText(bytes, got)) {
        return 0;
    }
    // One unit more than stored, so that a title of all 32 units still ends.
    unsigned short title[CMMapProfile::kTitleUnits + 1] = {};
    CFieldReader reader(bytes + kVersionBytes);
    VisitTitle(reader, title);
    // With a null out or no room the title is dropped but the answer is still 1, so the call can
    // also serve as a test of the version text.
    if (out && maxUnits > 0) {
        MStrNCpy(out, title, static_cast<int>(maxUnits - 1));
    }
    return 1;
}
