#pragma once
// CFindFunctionApp: the searches of the find screens and keyboards and the browse actions. It
// holds no state: every search reaches the map engine through the core data and writes its
// results into a search result file, which the screens read after the job change that follows.
// Without core data or an open map a search writes an empty result file and finds nothing.
#include <cstdint>

#include "app/search/find_result_area.h"
#include "app/search/search_result_file.h"
#include "foundation/geometry_types.h"

struct SRoutingResult;
struct STravelBookItem;
struct tagMYPOI_INFO_Q3;

class CFindFunctionApp {
public:
    virtual ~CFindFunctionApp() = default;

    // Result files.
    // The path of the file of type (Save folder + name + ".fjg") into buf, which holds maxChars
    // units (at most 260 are used); 0 for a type above 20 (buf untouched) and 0 with buf empty
    // when there is no core data or the path does not fit.
    int GetPath_FindResult(EFQ9ResultType type, unsigned short* buf, uint32_t maxChars);
    // Deletes the files of every type.
    void Clear_FindQ9_Result();

    // Keyword searches.
    // Builds the paths of files 0, 1 and 2 and, when bit 0 of flags is set, runs the road search
    // with the low 16 bits of capacity; 1 when it ran.
    int FindKW_Q9_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, int capacity, int flags);
    // The road search with capacity 1, then its next characters into out and file 11.
    int FindQ9KW_Acmpy_Road(const unsigned short* keyword, const S_FINDQ9_FILTER* filter, CCmpyResult* out);
    // The POI search of group into file 3; filter (when given) takes the group's layer set.
    // Returns 0.
    int FindKW_Q9_POI(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter, int capacity);
    // The POI search with capacity 1, then its next characters into out and file 11.
    int FindQ9KW_Acmpy_POI(int group, const unsigned short* keyword, S_FINDQ9_FILTER* filter,
                           CCmpyResult* out);
    // The crossroads of road into file 4; their number.
    int FindKW_Q9_CrossRoad(const SGisObject* road);
    // The position of house number on road into result; the number of objects found (0: result
    // untouched).
    int FindKW_Door(const SGisObject* road, int number, SGisObject* result);
    // The area a name names: a city, a town of current's city, or a town of exactly one city.
    int FindKW_Q9_Area(const unsigned short* name, const SAdmArea* current, SAdmArea* out);
    // The town name of area, or its city's name when the town has none, into buf (at most maxChars
    // units with the terminator); 0 when neither exists.
    int GetKW_Q9_AreaName(const SAdmArea* area, unsigned short* buf, uint32_t maxChars);
    // Re-run the stored search of file 3 (the POI search) or of file type (the road-name search)
    // with a new capacity, keeping the stored keyword and filter.
    int CNFindPOI(int capacity);
    int CNFindRoad(EFQ9ResultType type, int capacity);

    // Position searches.
    // POIs of group around point into the file of type; 1 when something was found.
    int FindQ9_Nearby(int group, tagPOINT point, EFQ9ResultType type);
    // FindQ9_Nearby(1, point, file 6), then the nearby result list job.
    int JSFindQ9_Nearby(tagPOINT point);
    // POIs of group along route into file 5; 1 when something was found.
    int FindQ9_AlongTheWay(int group, const SRoutingResult* route);
    // The list of file type (all of a list below 100 records, else its first 32) into file 7.
    int FindQ9_ResultArray(EFQ9ResultType type);
    // The city code of the nearest POI within 300 to 700 of point; 0 when none.
    uint16_t FindCityByPoint(const tagPOINT& point);
    // The vehicle position: the last GPS position when both coordinates are non-zero, else the
    // navigation position.
    tagPOINT GetPointByGPSNow();

    // Browse actions: each writes the place into its browse target file and switches the job.
    int JSBrowserQ9_FindResult(const SGisObject* object);
    int JSBrowserQ9_FindNearby(const SGisObject* object);
    // The favourite place of the store's entry (index: its place in the store), read from the
    // store: browse (detail 0) or edit; 0, doing nothing, when it cannot be read.
    int JSBrowserQ9_MyPOI(int index, const tagMYPOI_INFO_Q3* entry, int detail);
    // A new favourite place to edit.
    int JSBrowserQ9_MyPOINew(const tagMYPOI_INFOQ3* place);
    // The browse view centred on the configuration's stored browse-view centre.
    int JSBrowserQ9_Map();
    // A travel book entry: its position, scenery name, telephone and address; 0, doing nothing,
    // for no entry.
    int JSBrowserQ9_TravelBookResult(const STravelBookItem* item);

    // The host's text input box. receiver (a CImePrcsOwner, or null) gets the text the user types:
    // in a plain box, or in an edit box under title; SwitchOffInput hides the box.
    void SwitchInputText(void* receiver);
    void SwitchEditText(const unsigned short* title, void* receiver);
    void SwitchOffInput();
};

// While non-zero, the browse actions of search results and favourite places add the place as a
// new route point instead of showing it.
extern uint32_t g_bAddNewRoutingPoint;
