#pragma once
// 24-bit (blue, green, red) to 16-bit pixel converters. Rows are padded to four bytes on both
// sides; the 16-bit side holds little-endian words.

// The 16-bit layouts; any other value converts nothing.
enum RGB_Bit_Format : int {
    RGB_BIT_565 = 0,  // red 11-15, green 5-10, blue 0-4
    RGB_BIT_555 = 1,  // bit 15 zero, red 10-14, green 5-9, blue 0-4
    RGB_BIT_655 = 2,  // red 10-15, green 5-9, blue 0-4
};

// A width x height 24-bit image to RGB565, row for row in memory order.
void MDibRGB24ToRGB565(unsigned char* dst, int width, int height, unsigned char* src);
// The same with a choice of layout.
void MImgRGB24To16(unsigned char* dst, int width, int height, unsigned char* src, RGB_Bit_Format format);
// The top-left width x height part of a bottom-up srcWidth x srcHeight image into a bottom-up
// width x height image. Nothing is converted when the part does not fit inside the source.
void MImgRGB24To16(unsigned char* dst, int width, int height, unsigned char* src, int srcWidth, int srcHeight,
                   RGB_Bit_Format format);
