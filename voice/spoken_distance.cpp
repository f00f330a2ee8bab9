// Spoken Chinese numbers: each non-zero digit with its unit (万, 千, 百, 十), and one "零" for every
// run of zeros between two non-zero digits, so 305 is 3百零5 and 1,050 is 1千零5十.
#include "voice/spoken_distance.h"

#include <cstdio>
#include <cstring>

#include "voice/utf8_copy.h"

namespace {

constexpr unsigned int kMetresPerKilometre = 1000;
constexpr unsigned int kTenKilometres = 10000;
constexpr unsigned int kTenThousand = 10000;

// Appends text to out while it fits.
void Append(char* out, size_t capacity, const char* text) {
    const size_t used = strlen(out);
    snprintf(out + used, capacity - used, "%s", text);
}

void AppendNumber(char* out, size_t capacity, unsigned int value, const char* unit) {
    char part[24];
    snprintf(part, sizeof part, "%u%s", value, unit);
    Append(out, capacity, part);
}

void AppendSpokenNumber(char* out, size_t capacity, unsigned int value) {
    struct SPlace {
        unsigned int size;
        const char* unit;
    };
    static constexpr SPlace kPlaces[] = {{1000, "千"}, {100, "百"}, {10, "十"}, {1, ""}};
    bool saidHigher = false;
    bool zerosSince = false;
    if (value >= kTenThousand) {
        AppendNumber(out, capacity, value / kTenThousand, "万");
        value %= kTenThousand;
        saidHigher = true;
    }
    for (const SPlace& place : kPlaces) {
        const unsigned int digit = value / place.size % 10;
        if (digit == 0) {
            zerosSince = saidHigher;
            continue;
        }
        if (zerosSince) {
            Append(out, capacity, "零");
            zerosSince = false;
        }
        AppendNumber(out, capacity, digit, place.unit);
        saidHigher = true;
    }
}

}  // namespace

void PlaySound_GetDistance(unsigned int metres, char* out, size_t capacity) {
    // Every distance fits the whole buffer; the caller's gets whole characters of it.
    char spoken[kSpokenDistanceBytes] = {};
    if (metres < kMetresPerKilometre) {
        AppendSpokenNumber(spoken, sizeof spoken, metres);
        Append(spoken, sizeof spoken, "米");
    } else if (metres < kTenKilometres) {
        snprintf(spoken, sizeof spoken, "%2.1f公里", metres / 1000.0);
    } else {
        AppendSpokenNumber(spoken, sizeof spoken, metres / kMetresPerKilometre);
        Append(spoken, sizeof spoken, "公里");
    }
    CopyWholeCharacters(
        out, static_cast<unsigned int>(capacity < kSpokenDistanceBytes ? capacity : kSpokenDistanceBytes),
        spoken);
}
