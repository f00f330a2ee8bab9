#pragma once
// Readers of the settings in a UI object's parameter string. The string is split into tokens at
// spaces, tabs and line feeds; a token is a setting when it starts with a backslash followed by
// the setting's letter (case-sensitive), and its value is the decimal number right behind the
// letter (optional sign, digits up to the first other character; none gives 0). Other tokens are
// ignored.
//
// Every reader works on a private copy of at most the first 255 characters, so a parameter field
// that lacks its terminator is never read past its 256 bytes and the string is never changed. A
// null string reads as empty.
struct tagLOGFONTW;

// The first "\n" token: frames of an animation.
int UIFilter_IMG_num_Param(const char* params);
// The first "\i" token: idle time of an animation, milliseconds.
int UIFilter_IMG_idle_Param(const char* params);
// The first "\s" token: time between animation frames, milliseconds.
int UIFilter_IMG_gap_Param(const char* params);
// The first "\n" token: rows of a list.
int UIFilter_LSTBTN_num_Param(const char* params);
// 1 when some token starts with "\chk" (the list shows check marks), else 0.
int UIFilter_LSTBTN_check_Param(const char* params);
// The first "\a" token: format flags of a text (1 centre, 2 right, 4 centre vertically, 8 bottom,
// 32 single line).
int UIFilter_TXT_get_format_Param(const char* params);
// The first "\L" token: the language string a text or a button caption shows; -1 without one.
int UIFilter_TXT_get_string_Param(const char* params);
// The text colour 0x00BBGGRR of the "\c" tokens, applied in order. In "\cR,G,B" each number is cut
// to 8 bits; with one comma the numbers are red and blue, without a comma blue alone; a component
// no token sets is 0. The check-mode token "\chk" is not a colour.
unsigned UIFilter_TXT_get_color_Param(const char* params);
// Applies the font tokens in order: "\H" height, "\W" weight, "\I", "\U", "\S" italic, underline
// and strike-out, "\C" character set and "\P" pitch and family (each to 8 bits); "\F" is ignored.
// Fields without a token keep their value. Returns 1.
int UIFilter_TXT_set_font_Param(tagLOGFONTW* font, const char* params);
