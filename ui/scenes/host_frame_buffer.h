#pragma once
// Where the root screen device finds the host's frame buffer: width x height RGB565 pixels that
// the host owns and shows; the library draws into it and never frees it. By default the buffer
// and its size come from the host bridge; a harness without the Java host installs its own
// source.

struct SHostFrameBuffer {
    void* bits = nullptr;  // null when the host has no buffer
    int width = 0;
    int height = 0;
};

using HostFrameBufferSource = SHostFrameBuffer (*)();

// The host's buffer now, from the installed source.
SHostFrameBuffer UIGetHostFrameBuffer();
// Installs a source; null puts the host bridge back. Returns the previous source.
HostFrameBufferSource UISetHostFrameBufferSource(HostFrameBufferSource source);
