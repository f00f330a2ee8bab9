/*
 * Keeps one pointer to the table of font functions in use; it starts at the FreeType table and
 * never becomes null.
 */
#include "drawing/text/font_backend.h"

#include "drawing/text/font_host.h"

namespace {

const MFontBackend kFreeTypeBackend = {Ext_GetDefaultFont, Ext_GetTextSize, Ext_MakeTextBitmap};
const MFontBackend* g_font_backend = &kFreeTypeBackend;

}  // namespace

void MSetFontBackend(const MFontBackend* backend) {
    g_font_backend = backend != nullptr ? backend : &kFreeTypeBackend;
}

const MFontBackend& MFontBackendInUse() {
    return *g_font_backend;
}
