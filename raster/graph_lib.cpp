/*
 * Starts and ends the graphics library behind one flag: a repeated start or an exit without a
 * start returns at once, and an exit allows a new start.
 */
#include "raster/graph_lib.h"

#include "drawing/graph_setup.h"

namespace {

bool g_graph_started = false;

}  // namespace

void MGraphInit(int width, int height) {
    if (g_graph_started) {
        return;
    }
    MGraphShapeInit(width, height);
    MGraphDdbInit();
    MGraphFontInit();
    g_graph_started = true;
}

void MGraphExit() {
    if (!g_graph_started) {
        return;
    }
    MGraphShapeExit();
    MGraphDdbExit();
    MGraphFontExit();
    g_graph_started = false;
}

void MGraphDdbInit() {}

void MGraphDdbExit() {}
