/*
 * Holds the installed string lookup in one shared pointer, null until one is set, and wraps it so
 * that callers get a terminated buffer.
 */
#include "ui/controls/ui_string_source.h"

namespace {

UIStringSource g_pfnStringSource = nullptr;

}  // namespace

UIStringSource UISetStringSource(UIStringSource source) {
    const UIStringSource before = g_pfnStringSource;
    g_pfnStringSource = source;
    return before;
}

UIStringSource UIGetStringSource() {
    return g_pfnStringSource;
}

bool UILoadString(long id, unsigned short* buffer, unsigned short units) {
    if (units == 0) {
        return false;
    }
    buffer[0] = 0;
    // The lookup adds a terminator beyond its count, so a buffer of 16 units asks for 15.
    if (!g_pfnStringSource || !g_pfnStringSource(id, buffer, static_cast<unsigned short>(units - 1))) {
        buffer[0] = 0;
        return false;
    }
    buffer[units - 1] = 0;
    return true;
}
