#pragma once
// How a road's name is laid along the road's screen path: where the copies of the name start,
// and where each cluster of a copy stands and which way it is turned.
//
// A copy of the name covers the arc lengths [start, start + name width]. Its clusters follow the
// path one after another, each centred on the middle of its own advance and turned along the path
// there. A copy reads from left to right: when the path runs leftwards under it, it is laid from
// its far end backwards. A name with Chinese (or other CJK) characters on a path that runs more
// down than across is written downwards instead, its CJK characters standing upright one below
// the other and the others (digits, Latin letters) turned along the path, as vertical Chinese
// text does. A copy is not laid where the path bends so sharply that neighbouring clusters would
// collide, or where a cluster would stand upside down.
#include <cstdint>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapview/painters/screen_path.h"

// One cluster of a name as it is measured in the current font and style.
struct SNameGlyph {
    const unsigned short* text;  // the name from this cluster on; the cluster is what is drawn
    int advance;                 // its width, the room it takes along the path
    int height;                  // its cell height
    bool upright;                // a CJK character, which stands upright in downward text
};

// One cluster placed on the screen.
struct SPlacedGlyph {
    const unsigned short* text;
    float x, y;        // the centre of its cell
    float dirX, dirY;  // the unit direction of its baseline ((1, 0): upright)
    tagRECT box;       // the bounding rectangle of its turned cell
};

// The spacing rule of the copies: a name along one line, or along several lines of one road
// joined end to start.
enum class ENameSpacing { kOneLine, kJoinedLines };

// Roads longer than this on the screen are taken to be projected wrongly and get no name.
constexpr int kLongestNamedRoad = 99998;
// A road gets a name only when it is longer than the name by more than this.
constexpr int kNameRoadMargin = 8;

// The clusters of the name in the current font and style, in text order, into glyphs.
void MeasureNameGlyphs(const unsigned short* name, std::vector<SNameGlyph>* glyphs);
// The width of the whole name: the sum of the advances.
int NameWidth(const std::vector<SNameGlyph>& glyphs);

// The arc lengths at which the copies of a name nameWidth wide start on a road roadLength long on
// the screen: none for a road not longer than the name by more than kNameRoadMargin, or longer
// than kLongestNamedRoad. One line: a road shorter than three name widths gets one copy centred
// on it, a longer one its first copy two name widths from its start; joined lines: one copy
// centred on a road shorter than four name widths, else the first three name widths in. Each
// further copy starts three name widths after the end of the one before; only copies that end on
// the road are given, into starts.
void NameStarts(int roadLength, int nameWidth, ENameSpacing spacing, std::vector<float>* starts);

// Places the copy of the name that starts at arc length `start` of the path into `placed` (its
// clusters in text order); false, with `placed` empty, when the copy does not lie wholly on the
// path, the path bends too sharply under it or a cluster would stand upside down.
bool LayNameAlong(const CScreenPath& path, float start, const std::vector<SNameGlyph>& glyphs,
                  std::vector<SPlacedGlyph>* placed);
