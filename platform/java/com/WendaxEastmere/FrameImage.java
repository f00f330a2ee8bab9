package com.WendaxEastmere;

import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.nio.ShortBuffer;

/**
 * The host's RGB565 frame buffer as a 24-bit image: what the window shows and the PNG holds. The
 * library draws the screen as a bottom-up bitmap: the buffer's first row is the screen's bottom
 * row, so the image takes the buffer's rows last to first.
 */
final class FrameImage {
    private FrameImage() {}

    /** A black image of the screen's size. */
    static BufferedImage blank(int width, int height) {
        return new BufferedImage(width, height, BufferedImage.TYPE_INT_RGB);
    }

    /** Copies the frame buffer into the image, which has the frame buffer's size. */
    static void copy(ShortBuffer frame, BufferedImage image) {
        int width = image.getWidth();
        int height = image.getHeight();
        int[] pixels = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        for (int y = 0; y < height; y++) {
            int row = (height - 1 - y) * width;
            for (int x = 0; x < width; x++) {
                pixels[y * width + x] = rgb565ToRgb(frame.get(row + x));
            }
        }
    }

    // Each channel widened by repeating its top bits, so full intensity stays full.
    static int rgb565ToRgb(short pixel) {
        int p = pixel & 0xFFFF;
        int r = (p >> 11) & 0x1F;
        int g = (p >> 5) & 0x3F;
        int b = p & 0x1F;
        return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    }
}
