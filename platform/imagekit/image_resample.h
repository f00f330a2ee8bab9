#pragma once
// Resampling of decoded pictures to another size.
//
// Direct-colour pictures (24 and 32 bits) and 8-bit pictures with the 256-step grey palette are
// interpolated bilinearly, channel by channel, with pixel centres of the two sizes aligned.
// Pictures with any other palette take the nearest source pixel, since blending palette indices
// would give unrelated colours.
class CImageBuffer;

// Fills target with source brought to width × height (palette copied). False, leaving target
// empty, when source is empty, a side is below 1 or the new picture cannot be held.
bool ResampleImage(const CImageBuffer& source, int width, int height, CImageBuffer* target);
