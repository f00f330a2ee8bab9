/*
 * Defines the one shared view state, untilted and zeroed until written.
 */
#include "mapview/painters/map_view_state.h"

SMapViewState g_mapViewState;
