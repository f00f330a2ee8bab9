#pragma once
// Text operations shared by the screens, map labels and voice prompts: trimming and line breaks,
// a decimal parser, the area and distance strings shown to the user and coordinate strings.
// Capacities count units with the terminator.

// Ends s at its first c; returns the length s had before.
int String_RightTrimByChar(unsigned short* s, unsigned short c);
// Appends CR LF unless s is empty or (with 3 or more units) already ends in CR LF; s must have
// room. Returns the length before.
int String_AppendLineBreak(unsigned short* s);
// Optional sign, then digits with one decimal point (further points are skipped); any other unit
// gives 0.
void AToDoubleW(double* out, const unsigned short* s);

// The area text of a city and a town: nothing when either is null, the first alone when they are
// equal, "first,second" when that fits, else the second alone (cut to fit).
void GetShowAreaInfo_String(const unsigned short* first, const unsigned short* second, unsigned short* out,
                            int cap);
// value formatted with fmt, which may hold exactly one floating conversion
// (%[flags][width][.precision] with f, F, e, E, g or G) besides %% and plain text; another
// format, such as one from a damaged language file, gives an empty out.
void GetDoubleString(double value, const unsigned short* fmt, unsigned short* out, int cap);

// Distances in metres as shown to the user (outputs of at most 16 units; the capacities are not
// needed): 999m, 1km, 1.23km, 12.3km, 100.5km, 101km (hundredths and tenths truncated).
void MakeShowDistString(int metres, unsigned short* out, int cap);
// Number and unit apart: 150 and m (metres cut to whole tens above 99), 1.2 and km, 12 and km.
void MakeShowDistString_Unit(int metres, unsigned short* number, int numberCap, unsigned short* unit,
                             int unitCap);
// Kilometres without unit: one decimal below 10,000 m, whole kilometres from there.
void MakeShowDistString_KM(int metres, unsigned short* out, int cap);

// Micro-degrees as decimal degrees with 6 places: 121500000 gives 121.500000; a value below one
// degree has nothing before the point (500000 gives .500000, 5 gives .000005).
void GetLoLaWGS84_DoubleString(int microDegrees, unsigned short* out);
