/*
 * Tries the sources of a name in order and stops at the first that gives text.
 */
#include "screens/route_node_name.h"

#include "app/core/load_string.h"
#include "foundation/mstring.h"

void RouteNodeName(const unsigned short* name, long fallbackString, ERouteNodeRole role, unsigned short* out,
                   int cap) {
    if (!out || cap < 1) {
        return;
    }
    out[0] = 0;
    if (name && name[0]) {
        SafeCopyWSZ(out, cap, name);
        return;
    }
    if (fallbackString != 0 && cap > 1 && LoadString(fallbackString, out, static_cast<unsigned short>(cap - 1)) &&
        out[0]) {
        return;
    }
    const char* standIn = role == ERouteNodeRole::kStart ? "StartPoint" : "TargetPoint";
    int i = 0;
    // The terminator's place is kept: cap 6 cuts "StartPoint" to "Start".
    for (; standIn[i] && i + 1 < cap; ++i) {
        out[i] = static_cast<unsigned char>(standIn[i]);
    }
    out[i] = 0;
}
