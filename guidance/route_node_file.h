#pragma once
// The route node file: the route plan kept across a restart, little-endian, field by field.
//
//   0    32  signature "ROUTNODE_090225.V500", zero-padded
//   32    1  start flag
//   33   96  start node (SRoutingPoint as eight 32-bit words, then 32 UTF-16 name units)
//   129   1  target count
//   130 864  nine target nodes; slots beyond the count are zero
//   994   1  leg count, always 9
//   then per leg: i32 record count N; when N is not 0: N records (node, road, value), N guidance
//   records (8 bytes each), start point, end point (32 bytes each), box minimum x and y, maximum
//   x and y; then the routing choices (16 bytes), the avoid count (u32) and 256 avoid slots (u32).
//
// A leg's special-layer flags and total length are not stored; the reader sums the record values.
// The signature is written last, into a temporary file that then replaces the old one, so neither
// a half-written file nor a failed write ever passes for a plan.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "guidance/route_plan.h"

constexpr size_t kRouteNodeSignatureBytes = 32;
extern const char kRouteNodeSignature[];  // "ROUTNODE_090225.V500"

enum class ERouteNodeFileRead {
    kMissing,  // no such file (or the path cannot be narrowed): the plan is left empty
    kLoaded,   // the plan was read
    kForeign,  // another signature, or counts the writer never writes, or cut short: empty plan
};

// The whole file for plan.
std::vector<uint8_t> EncodeRouteNodeFile(const SRoutePlan& plan);
// Decodes bytes into plan; on false plan is left empty.
bool DecodeRouteNodeFile(const uint8_t* bytes, size_t size, SRoutePlan* plan);

// Writes plan to path (UTF-8) through a temporary file beside it; false (old file untouched) when
// any step fails.
bool WriteRouteNodeFile(const char* path, const SRoutePlan& plan);
ERouteNodeFileRead ReadRouteNodeFile(const char* path, SRoutePlan* plan);
