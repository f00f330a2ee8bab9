#pragma once
// UTF-16 <-> UTF-8 converter with the classic calling shape: the source and target cursors are
// passed by reference and advanced past what was converted; the end pointers bound each side.
// A character is converted whole or not at all: on any stop the cursors point at the start of
// the character that could not be converted.

typedef unsigned int UTF32;
typedef unsigned short UTF16;
typedef unsigned char UTF8;

typedef enum {
    conversionOK,     // the whole source was converted
    sourceExhausted,  // the source ends inside a character
    targetExhausted,  // the next character does not fit in the target
    sourceIllegal     // the next character is ill-formed
} ConversionResult;

typedef enum {
    strictConversion = 0,  // unpaired surrogates and encoded surrogates or values above U+10FFFF are illegal
    lenientConversion      // those pass through (UTF-16 -> UTF-8) or become U+FFFD (UTF-8 -> UTF-16)
} ConversionFlags;

ConversionResult ConvertUTF16toUTF8(const UTF16** sourceStart, const UTF16* sourceEnd, UTF8** targetStart,
                                    UTF8* targetEnd, ConversionFlags flags);

ConversionResult ConvertUTF8toUTF16(const UTF8** sourceStart, const UTF8* sourceEnd, UTF16** targetStart,
                                    UTF16* targetEnd, ConversionFlags flags);
