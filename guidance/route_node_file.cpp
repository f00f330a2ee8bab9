/*
 * Turns a route plan into one flat byte image and back, and moves that image to and from disk.
 * Encoding and decoding mirror each other: a writer appends fields and a reader takes them off in
 * the same order. Nothing in the bytes names a field, so both sides must change together. Saving
 * builds the image in memory, writes it to a temporary file and renames that onto the target.
 * Loading reads the whole file, compares the signature and then decodes; a failure leaves an empty
 * plan.
 */
#include "guidance/route_node_file.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/file_faults.h"

// The text takes 21 bytes with its terminator, and 11 zero bytes pad it to
// kRouteNodeSignatureBytes. The reader compares all 32, so changing the text makes existing files
// read as kForeign.
const char kRouteNodeSignature[] = "ROUTNODE_090225.V500";

namespace {

constexpr uint8_t kStoredLegCount = kMaxRouteTargets;
// The smallest stored record: 12 bytes of route record and 8 of guidance.
constexpr size_t kBytesPerStoredRecord = sizeof(SRoutingResultRec) + sizeof(SRtPathNavInfo);
// A plan file is a few hundred kilobytes at most; anything far larger is not one.
constexpr long kMaxFileBytes = 64L << 20;

// Appends fields low byte first whatever the host's byte order: U16(0x1234) adds 0x34, then 0x12.
class ByteWriter {
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Point(const SRoutingPoint& p) {
        I32(p.given.x);
        I32(p.given.y);
        I32(p.snapped.x);
        I32(p.snapped.y);
        U32(p.segment);
        U32(p.road);
        U32(p.node);
        U32(p.otherNode);
    }
    // All name units are written, used or not, so a node takes 32 + 64 = 96 bytes whatever its
    // name.
    void Node(const SROUTINGNODE_DATA& n) {
        Point(n.point);
        for (unsigned short unit : n.name) {
            U16(unit);
        }
    }
    // The braces set the order on disk, which ByteReader::Nav() must repeat.
    void Nav(const SRtPathNavInfo& r) {
        for (uint8_t field : {r.situation, r.guidance, r.exitAngle, r.exitNumber, r.roadShape, r.spare,
                              r.voiceStage, r.voicePlan}) {
            U8(field);
        }
    }
    // Moves the buffer out, so this is the last call on a writer.
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

// Reads little-endian fields; once a read would pass the end every later read gives 0 and Ok()
// stays false.
class ByteReader {
public:
    ByteReader(const uint8_t* bytes, size_t size) : m_at(bytes), m_left(size) {}

    bool Ok() const { return m_ok; }
    size_t Left() const { return m_left; }

    uint8_t U8() {
        if (m_left < 1) {
            m_ok = false;
            return 0;
        }
        --m_left;
        return *m_at++;
    }
    uint16_t U16() {
        // The low byte is read in its own statement because the operands of | have no fixed order
        // of evaluation; in one expression the two bytes could come off swapped.
        const uint16_t lo = U8();
        return static_cast<uint16_t>(lo | U8() << 8);
    }
    uint32_t U32() {
        const uint32_t lo = U16();
        return lo | static_cast<uint32_t>(U16()) << 16;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    bool Skip(size_t n) {
        if (m_left < n) {
            m_ok = false;
            return false;
        }
        m_at += n;
        m_left -= n;
        return true;
    }
    SRoutingPoint Point() {
        SRoutingPoint p;
        p.given.x = I32();
        p.given.y = I32();
        p.snapped.x = I32();
        p.snapped.y = I32();
        p.segment = U32();
        p.road = U32();
        p.node = U32();
        p.otherNode = U32();
        return p;
    }
    SROUTINGNODE_DATA Node() {
        SROUTINGNODE_DATA n;
        n.point = Point();
        for (unsigned short& unit : n.name) {
            unit = U16();
        }
        n.name[kRouteNodeNameUnits - 1] = 0;  // a foreign name may lack its terminator
        return n;
    }
    SRtPathNavInfo Nav() {
        SRtPathNavInfo r;
        for (uint8_t* field : {&r.situation, &r.guidance, &r.exitAngle, &r.exitNumber, &r.roadShape, &r.spare,
                               &r.voiceStage, &r.voicePlan}) {
            *field = U8();
        }
        return r;
    }

private:
    const uint8_t* m_at;
    size_t m_left;
    bool m_ok = true;
};

// A leg without guidance records is stored as the bare count 0, even if it holds route records.
// Otherwise it takes 4 + 20 * N + 80 bytes, 124 for N = 2. The one count serves both lists, so
// navInfo must be as long as records.
void EncodeLeg(ByteWriter& out, const SRoutingPath& leg) {
    const int32_t count = leg.HoldsResult() ? leg.Count() : 0;
    out.I32(count);
    if (count == 0) {
        return;
    }
    for (const SRoutingResultRec& rec : leg.records) {
        out.U32(rec.node);
        out.U32(rec.road);
        out.U32(rec.length);
    }
    for (const SRtPathNavInfo& nav : leg.navInfo) {
        out.Nav(nav);
    }
    out.Point(leg.start);
    out.Point(leg.end);
    out.I32(leg.bounds.minX);
    out.I32(leg.bounds.minY);
    out.I32(leg.bounds.maxX);
    out.I32(leg.bounds.maxY);
}

// The leg must come in empty, because totalLength is added to and not set. On false it may be half
// filled; DecodeRouteNodeFile() then clears the whole plan.
bool DecodeLeg(ByteReader& in, SRoutingPath* leg) {
    const int32_t count = in.I32();
    // The count is held against the bytes left before any resize, so a damaged count cannot ask
    // for a huge allocation: with 100 bytes left, at most 100 / 20 = 5 records pass.
    if (!in.Ok() || count < 0 || static_cast<size_t>(count) > in.Left() / kBytesPerStoredRecord) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    leg->records.resize(count);
    for (SRoutingResultRec& rec : leg->records) {
        rec.node = in.U32();
        rec.road = in.U32();
        rec.length = in.U32();
        leg->totalLength += rec.length;
    }
    leg->navInfo.resize(count);
    for (SRtPathNavInfo& nav : leg->navInfo) {
        nav = in.Nav();
    }
    leg->start = in.Point();
    leg->end = in.Point();
    leg->bounds.minX = in.I32();
    leg->bounds.minY = in.I32();
    leg->bounds.maxX = in.I32();
    leg->bounds.maxY = in.I32();
    // The count check does not cover the 80 bytes of points and box, so a file cut short there is
    // caught here.
    return in.Ok();
}

bool DecodeBody(ByteReader& in, SRoutePlan* plan) {
    plan->startFlag = in.U8();
    plan->start = in.Node();
    plan->targetCount = in.U8();
    for (SROUTINGNODE_DATA& target : plan->targets) {
        target = in.Node();
    }
    // Checked only after the node slots, since all nine are stored whatever targetCount says.
    // Reads past the end give 0 and clear Ok(), so the late test misses nothing.
    if (plan->targetCount > kMaxRouteTargets || in.U8() != kStoredLegCount || !in.Ok()) {
        return false;
    }
    for (SRoutingPath& leg : plan->legs) {
        if (!DecodeLeg(in, &leg)) {
            return false;
        }
    }
    plan->param.presetIndex = in.U8();
    for (uint8_t& byte : plan->param.reserved) {
        byte = in.U8();
    }
    for (uint32_t& option : plan->param.avoid) {
        option = in.U32();
    }
    const uint32_t avoidCount = in.U32();
    uint32_t slots[CAvoidList::kSlots];
    for (uint32_t& slot : slots) {
        slot = in.U32();
    }
    // Assign() refuses a count above 255. Bytes after the last slot are not looked at.
    return in.Ok() && plan->avoid.Assign(slots, avoidCount);
}

bool WriteAll(FILE* stream, const uint8_t* bytes, size_t n) {
    return n == 0 || MFileWrite(bytes, n, stream) == n;
}

// The file's bytes with the signature written last.
bool WriteSignatureLast(FILE* stream, const std::vector<uint8_t>& bytes) {
    // Zeros hold the signature's place while the body goes out, so a write broken off midway
    // leaves a file that fails the signature test. bytes must hold at least 32 bytes, or the size
    // subtraction below wraps.
    const uint8_t zeros[kRouteNodeSignatureBytes] = {};
    return WriteAll(stream, zeros, sizeof zeros) &&
           WriteAll(stream, bytes.data() + kRouteNodeSignatureBytes,
                    bytes.size() - kRouteNodeSignatureBytes) &&
           std::fflush(stream) == 0 && std::fseek(stream, 0, SEEK_SET) == 0 &&
           WriteAll(stream, bytes.data(), kRouteNodeSignatureBytes) && std::fflush(stream) == 0;
}

// A file above 64 MiB is refused before memory is taken for it. An empty file gives true with no
// bytes and fails later at the signature's size test.
bool ReadWholeFile(FILE* stream, std::vector<uint8_t>* bytes) {
    if (std::fseek(stream, 0, SEEK_END) != 0) {
        return false;
    }
    const long size = std::ftell(stream);
    if (size < 0 || size > kMaxFileBytes || std::fseek(stream, 0, SEEK_SET) != 0) {
        return false;
    }
    bytes->resize(static_cast<size_t>(size));
    return size == 0 || std::fread(bytes->data(), 1, bytes->size(), stream) == bytes->size();
}

}  // namespace

// With no leg routed the image is 2075 bytes: 995 up to and including the leg count, 9 * 4 for the
// empty legs, 16 for the choices, 4 + 1024 for the avoid list.
std::vector<uint8_t> EncodeRouteNodeFile(const SRoutePlan& plan) {
    ByteWriter out;
    for (size_t i = 0; i < kRouteNodeSignatureBytes; ++i) {
        out.U8(i < sizeof kRouteNodeSignature ? static_cast<uint8_t>(kRouteNodeSignature[i]) : 0);
    }
    out.U8(plan.startFlag);
    out.Node(plan.start);
    out.U8(plan.targetCount);
    for (const SROUTINGNODE_DATA& target : plan.targets) {
        out.Node(target);
    }
    out.U8(kStoredLegCount);
    for (const SRoutingPath& leg : plan.legs) {
        EncodeLeg(out, leg);
    }
    out.U8(plan.param.presetIndex);
    for (uint8_t byte : plan.param.reserved) {
        out.U8(byte);
    }
    for (uint32_t option : plan.param.avoid) {
        out.U32(option);
    }
    out.U32(plan.avoid.Count());
    for (uint32_t i = 0; i < CAvoidList::kSlots; ++i) {
        out.U32(plan.avoid.Slots()[i]);
    }
    return out.Take();
}

bool DecodeRouteNodeFile(const uint8_t* bytes, size_t size, SRoutePlan* plan) {
    plan->Clear();
    uint8_t signature[kRouteNodeSignatureBytes] = {};
    std::memcpy(signature, kRouteNodeSignature, sizeof kRouteNodeSignature);
    // The size test comes first, so bytes is not read when fewer than 32 are given.
    if (size < kRouteNodeSignatureBytes || std::memcmp(bytes, signature, sizeof signature) != 0) {
        return false;
    }
    ByteReader in(bytes + kRouteNodeSignatureBytes, size - kRouteNodeSignatureBytes);
    if (!DecodeBody(in, plan)) {
        plan->Clear();
        return false;
    }
    return true;
}

bool WriteRouteNodeFile(const char* path, const SRoutePlan& plan) {
    const std::string temporary = std::string(path) + "~";
    FILE* stream = std::fopen(temporary.c_str(), "wb");
    if (!stream) {
        return false;
    }
    const bool written = WriteSignatureLast(stream, EncodeRouteNodeFile(plan));
    // The stream is closed even after a failed write and before the rename. fclose() can still
    // fail on buffered data, so its result counts too.
    const bool closed = std::fclose(stream) == 0;
    if (written && closed && MFileRename(temporary.c_str(), path) == 0) {
        return true;
    }
    MFileRemove(temporary.c_str());
    return false;
}

// kMissing covers any failed open; a file that opens but cannot be read in full gives kForeign.
ERouteNodeFileRead ReadRouteNodeFile(const char* path, SRoutePlan* plan) {
    plan->Clear();
    FILE* stream = std::fopen(path, "rb");
    if (!stream) {
        return ERouteNodeFileRead::kMissing;
    }
    std::vector<uint8_t> bytes;
    const bool read = ReadWholeFile(stream, &bytes);
    std::fclose(stream);
    if (!read || !DecodeRouteNodeFile(bytes.data(), bytes.size(), plan)) {
        return ERouteNodeFileRead::kForeign;
    }
    return ERouteNodeFileRead::kLoaded;
}
