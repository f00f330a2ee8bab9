#pragma once
// Wall-clock time in broken-down form and file times (seconds since 1970).
//
// The getters store the full year (for example 2011) in tm_year. MDT_AddDiff and
// MDT_PeriodsBetween hand tm_year to mktime as it stands (mktime counts from 1900), so a record
// from the getters goes in and comes out in the same form.
#include <time.h>

void MDT_GetFileTime(long* t);
// The current UTC and local time.
void MDT_GetSystemTime(tm* out);
void MDT_GetLocalTime(tm* out);
// The UTC form of t.
void MDT_SetTime(tm* out, long t);
// The system clock is never set: does nothing.
void MDT_SetSystemTime(tm* time);
// out = the local time of mktime(in) + unit × count seconds; out is left alone when that time
// cannot be represented.
void MDT_AddDiff(long unit, long count, const tm* in, tm* out);
// The time from a to b in the unit (seconds per unit).
double MDT_PeriodsBetween(long unit, const tm* a, const tm* b);
// −1 when *a is earlier than *b, 1 when later, 0 when equal.
int MDT_CompareFileTime(const long* a, const long* b);
