/*
 * Fills broken-down times and file times from the C library's clock and calendar calls.
 * MDT_GetSystemTime goes through MDT_SetTime, and a failed library conversion leaves the caller's
 * record untouched.
 */
#include "foundation/date_time.h"

namespace {

constexpr int kYearBase = 1900;

void StoreFullYear(const tm& broken, tm* out) {
    *out = broken;
    out->tm_year += kYearBase;
}

}  // namespace

void MDT_GetFileTime(long* t) {
    *t = static_cast<long>(time(nullptr));
}

void MDT_GetSystemTime(tm* out) {
    MDT_SetTime(out, static_cast<long>(time(nullptr)));
}

void MDT_GetLocalTime(tm* out) {
    const time_t now = time(nullptr);
    tm broken;
    if (localtime_r(&now, &broken)) {
        StoreFullYear(broken, out);
    }
}

void MDT_SetTime(tm* out, long t) {
    const time_t when = static_cast<time_t>(t);
    tm broken;
    if (gmtime_r(&when, &broken)) {
        StoreFullYear(broken, out);
    }
}

void MDT_SetSystemTime(tm*) {}

void MDT_AddDiff(long unit, long count, const tm* in, tm* out) {
    // mktime normalises the record it is given, so it gets a copy of the const input.
    tm start = *in;
    long seconds;
    time_t when;
    // Product and sum are checked before out is written; unit 3600 and count 2 add 7200 seconds.
    if (__builtin_mul_overflow(unit, count, &seconds) ||
        __builtin_add_overflow(mktime(&start), seconds, &when)) {
        return;
    }
    tm broken;
    // kYearBase is not added here: mktime took tm_year as it stood, so adding it would shift the
    // year on each call.
    if (localtime_r(&when, &broken)) {
        *out = broken;
    }
}

double MDT_PeriodsBetween(long unit, const tm* a, const tm* b) {
    tm from = *a;
    tm to = *b;
    return difftime(mktime(&to), mktime(&from)) / static_cast<double>(unit);
}

int MDT_CompareFileTime(const long* a, const long* b) {
    const double difference = difftime(static_cast<time_t>(*a), static_cast<time_t>(*b));
    return difference < 0.0 ? -1 : (difference > 0.0 ? 1 : 0);
}
