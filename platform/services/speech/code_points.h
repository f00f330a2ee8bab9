#pragma once
// Text decoded into Unicode code points, for the reading tables that are keyed by code point.
#include <cstddef>
#include <string>

// The code points of count UTF-16 units; an unpaired surrogate is dropped.
std::u32string CodePointsOfUtf16(const unsigned short* units, size_t count);
// The code points of UTF-8 text; each sequence that is not well formed becomes one U+FFFD (the
// replacement character).
std::u32string CodePointsOfUtf8(const std::string& text);
// Whether c is a Chinese character: a CJK unified or compatibility ideograph, or 〇 (the zero of
// numbers written in characters).
bool IsHanCharacter(char32_t c);
// The UTF-8 form of code points; one that is not a Unicode scalar value becomes U+FFFD.
std::string Utf8OfCodePoints(const std::u32string& text);
