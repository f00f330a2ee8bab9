#pragma once
// What the route's turn list and its step screen show of one line of the route's display list:
// the line's turn icon, its two distances and its area, each into a bounded text.
#include "guidance/route_line.h"

class CMapEngine;

// The most units of a line's texts, terminator included.
constexpr int kRouteLineTextUnits = 32;

// text appended to the text in out (which holds units units, terminator included), cut to fit.
void AppendLineText(unsigned short* out, int units, const unsigned short* text);
// The turn icon of a road line: the direction icon of its turn record, the straight-on icon when
// the record maps to none; -1 for a line without a turn record.
int RouteLineTurnIcon(const SROUTERESULT_LINESHOW_DATA& line);
// "<length>/<distance from the leg's start>" as the user reads distances ("1.2km/3.45km").
void RouteLineDistances(const SROUTERESULT_LINESHOW_DATA& line, unsigned short* out, int units);
// The area of the line's road: its city and town as the map names them (empty without an engine).
void RouteLineArea(CMapEngine* engine, const SROUTERESULT_LINESHOW_DATA& line, unsigned short* out, int units);
