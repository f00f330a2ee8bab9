package com.WendaxEastmere;

import java.util.Arrays;

/**
 * How long the library took for each frame the host asked for (the updateMap call alone, not the
 * host's own drawing or waiting), summed up as the mean, the 95th percentile and the longest, and
 * the frame rate the mean would allow.
 */
final class FrameTimes {
    private long[] nanos = new long[1024];
    private int count;

    void add(long frameNanos) {
        if (count == nanos.length) {
            nanos = Arrays.copyOf(nanos, count * 2);
        }
        nanos[count++] = frameNanos;
    }

    /** One line, or an empty string when no frame was timed. */
    String summary() {
        if (count == 0) {
            return "";
        }
        long[] sorted = Arrays.copyOf(nanos, count);
        Arrays.sort(sorted);
        double sum = 0;
        for (long n : sorted) {
            sum += n;
        }
        double meanMs = sum / count / 1e6;
        double p95Ms = sorted[(int) Math.min(count - 1, Math.ceil(count * 0.95) - 1)] / 1e6;
        double maxMs = sorted[count - 1] / 1e6;
        return String.format("library frames: mean %.2f ms, 95th percentile %.2f ms, longest %.1f ms"
            + " (at the mean, %.0f frames a second)", meanMs, p95Ms, maxMs, 1000 / meanMs);
    }
}
