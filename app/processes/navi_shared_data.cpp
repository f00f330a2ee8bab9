/*
 * Without a road record the class is 0, which callers treat as a motorway.
 */
#include "app/processes/navi_shared_data.h"

#include "mapengine/database/gis_object.h"

int MatchedRoadClass(const SNaviCtrlData& navi) {
    return navi.matched.object ? navi.matched.object->layer : 0;
}
