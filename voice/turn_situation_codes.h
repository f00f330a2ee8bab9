#pragma once
// The situation codes and turn kinds of a turn's voice record, as every clip player reads them:
// the low 4 bits of the voice code are the turn kind, the situation code says where the turn
// leads (codes 33 to 37 leave a freeway, an overpass or a roundabout).
#include <cstdint>

namespace voice {

constexpr uint8_t kKindLeft = 1;
constexpr uint8_t kKindKeepLeft = 5;
constexpr uint8_t kKindKeepRight = 6;
constexpr uint8_t kKindStraight = 7;
// Exit ordinals have clips for 1 to 10.
constexpr uint8_t kMostOrdinal = 10;
constexpr uint8_t kFork = 19;
constexpr uint8_t kRoundaboutEntry = 38;

// The codes with a wording of their own in every language (the roundabout entry aside, whose
// wording differs by language).
inline bool HasOwnWordingCode(uint8_t code) {
    return (code >= 1 && code <= 9) || (code >= 16 && code <= 19) || (code >= 32 && code <= 37);
}

// Codes whose prompt names an exit by its count.
inline bool IsExitCount(uint8_t code) {
    return code == 33 || code == 34 || code == 36 || code == 37;
}

inline bool IsLeaving(uint8_t code) {
    return code >= 33 && code <= 37;
}

// A code with its own wording says something only for a turn kind of 1 to 7, and the roundabout
// exits 36 and 37 only for straight on.
inline bool SaysOwnWording(uint8_t code, uint8_t kind) {
    if (kind < kKindLeft || kind > kKindStraight) {
        return false;
    }
    return (code != 36 && code != 37) || kind == kKindStraight;
}

}  // namespace voice
