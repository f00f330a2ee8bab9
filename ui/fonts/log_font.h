#pragma once
// tagLOGFONTW: the description of a font that control creators fill from a UI object's parameter
// string. Face names are UTF-16.
#include <cstdint>

struct tagLOGFONTW {
    int32_t lfHeight;
    int32_t lfWidth;
    int32_t lfEscapement;
    int32_t lfOrientation;
    int32_t lfWeight;
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    unsigned short lfFaceName[32];
};
static_assert(sizeof(tagLOGFONTW) == 92, "five words, eight bytes and a 32-unit face name");
