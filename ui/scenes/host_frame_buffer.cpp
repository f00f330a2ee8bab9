/*
 * Answers requests for the host's pixels through one replaceable function pointer, which starts at
 * the host bridge and is called afresh each time.
 */
#include "ui/scenes/host_frame_buffer.h"

#include "host/host_bridge.h"

namespace {

SHostFrameBuffer FromHostBridge() {
    SHostFrameBuffer buffer;
    buffer.bits = Ext_GetBitmapBuffer();
    // Without pixels the size stays 0 x 0, so callers see an empty buffer.
    if (buffer.bits) {
        buffer.width = Ext_GetWidth();
        buffer.height = Ext_GetHeight();
    }
    return buffer;
}

HostFrameBufferSource g_source = FromHostBridge;

}  // namespace

SHostFrameBuffer UIGetHostFrameBuffer() {
    return g_source();
}

HostFrameBufferSource UISetHostFrameBufferSource(HostFrameBufferSource source) {
    HostFrameBufferSource previous = g_source;
    g_source = source ? source : FromHostBridge;
    return previous;
}
