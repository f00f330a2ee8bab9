#pragma once
// What the result rows draw into their parts: texts into the rectangles of their text parts, icons
// centred in the icon part, the first '|' field of a name, the area of a record (its city and
// town), on the batch-draw target of the list's back buffer.
#include "ui/lists/list_control_item.h"

class CMapEngine;
class CMapPaintLink;
class CUIBase;
struct SGisObject;

// The most units of a text a row shows, terminator included.
constexpr int kRowTextUnits = 32;

// The texts of a result row: the name, the area and the distance from the search centre.
struct SResultRowTexts {
    unsigned short name[kRowTextUnits];
    unsigned short area[2 * kRowTextUnits];
    unsigned short distance[kRowTextUnits];
};

// The record with its texts terminated (a result file may hold them without their terminator).
SGisObject TerminatedRecord(const SGisObject& record);
// A point-of-interest row: the first '|' field of the name, "<city> ,<town>", the distance.
SResultRowTexts PoiRowTexts(const SGisObject& record, CMapEngine* engine);
// A road row: the first '|' field of the name, "<city>/<town>", no distance.
SResultRowTexts RoadRowTexts(const SGisObject& record, CMapEngine* engine);

// The text before the first '|' of text (at most units - 1 units) into out.
void FirstNameField(const unsigned short* text, unsigned short* out, int units);
// The text in the row's part when the part is a text; nothing for a null text.
void DrawRowText(const CNUIListItem& row, EListItemField part, const unsigned short* text);
// The icon at the centre of the row's part, when both exist.
void DrawRowIcon(const CNUIListItem& row, EListItemField part, CUIBase* icon);
// The point-of-interest icon of a layer at the map's current scale, or null.
CUIBase* PoiLayerIcon(CMapPaintLink& link, unsigned int layer);
// The road icon of a line layer, or null.
CUIBase* RoadLayerIcon(CMapPaintLink& link, unsigned int layer);
// The point-of-interest icon with the index, or null.
CUIBase* PoiIcon(CMapPaintLink& link, unsigned int index);
// "<city> ,<town>" of the map's names (the city alone followed by " ," when the town has none).
void PoiAreaText(CMapEngine* engine, unsigned int city, unsigned int town, unsigned short* out, int units);
// "<city>/<town>", each its first '|' field.
void RoadAreaText(CMapEngine* engine, unsigned int city, unsigned int town, unsigned short* out, int units);
