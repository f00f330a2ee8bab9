#pragma once
// The searches behind CFindFunctionApp, by result file path.
#include <cstdint>

#include "app/search/find_result_area.h"
#include "app/search/search_result_file.h"
#include "foundation/geometry_types.h"

struct SRoutingResult;

// Keyword searches.
int FindQ9KW_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                  const unsigned short* pathRoad, const unsigned short* pathNames,
                  const unsigned short* pathDoorplates, uint16_t capacity);
// The road-name search of keyword into area (sorted by layer); the number found.
int FindQ9KW_RoadMD(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, S_FINDQ9_RESULT* area);
// The engine's keyword search of kind with the filter's area list and layer flags into area; the
// number found.
int FindQ9KW_POI(int kind, const unsigned short* keyword, const S_FINDQ9_FILTER* filter,
                 S_FINDQ9_RESULT* area);
int FindQ9KW_POI_(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter,
                  const unsigned short* path, uint16_t capacity);
int FindQ9Crossing(const SGisObject* road, const unsigned short* path);
int FindKW_Door(const SGisObject* road, int number, SGisObject* result);
// The position of house number on the line lineId between low and high; fallback when it cannot
// be placed.
tagPOINT GetPointInPathByDoorNum(int number, int low, int high, uint32_t lineId, tagPOINT fallback);
// The point part of the way from a to b, segmentLength being the length of a-b.
tagPOINT GetPathPointByPart(const tagPOINT& a, const tagPOINT& b, double part, double segmentLength);

// Next characters of the keyword state the last search left; 1.
int FindQ9KW_Road_Acmpy(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, CCmpyResult* out);
int FindQ9KW_POI_Acmpy(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, CCmpyResult* out);
// The candidates into the candidate file at path; 1 when the file was written.
int WriteCandidateFile(const CCmpyResult& candidates, const unsigned short* path);

// Result lists.
// Reads file from, sorts (1 by name, 2 by distance, 3 by layer, else as it is) and writes file
// to, which keeps its header; 0 when from holds no record.
int FindQ9_SortResult(uint8_t order, const unsigned short* fromPath, const unsigned short* toPath);
// The distinct (city, town) pairs of the records of the result file, ascending, into the area
// file; 1 when at least one was written.
int FindQ9_AreaResult(const unsigned short* resultPath, const unsigned short* areaPath);
// 1 when a is not empty, at least as long as b and begins with b (an empty b qualifies).
int InSameInput(const unsigned short* a, const unsigned short* b);
// 1 when both filters list the same areas (layer flags are not compared).
int IsSameAreaFilter(const S_FINDQ9_FILTER* a, const S_FINDQ9_FILTER* b);

// Comparators for qsort.
int SortSGisObject_ByLayer(const void* a, const void* b);
int SortSGisObject_ByDistance(const void* a, const void* b);
int SortSGisObject_ByName(const void* a, const void* b);
int SortCandidateResult_ByName(const void* a, const void* b);
int SortSGisArea_ByLayer(const void* a, const void* b);

// Position searches.
int FindQ9_Nearby(int group, int32_t x, int32_t y, const unsigned short* path);
int FindQ9_AlongTheWay(int group, const SRoutingResult* route, const unsigned short* path);
tagPOINT GetPointByGPSNow();

// Browse: the object as a new route point (file 16), the route planner's job first.
int JSBrowser_AddNewRoutePoint(const SGisObject* object);
