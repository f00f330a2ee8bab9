package com.WendaxEastmere;

import java.io.File;
import java.io.IOException;

/** Runs a scripted visit (Visit) frame by frame for the visit test, without a frame timer or drawing. */
public final class VisitProbe {
    private VisitProbe() {}

    /**
     * The script's steps over at most the given frames, the rectangles of the folder, the car on
     * the track; "" when the visit ran, else what the visit reported.
     */
    public static String run(String script, String rects, String track, String pictures, int frames) {
        try {
            Visit visit = Visit.load(script, new File(rects), TrackDrive.loadWhenNavigating(track, 25),
                new File(pictures), 25);
            for (int frame = 0; frame < frames && visit.frame(frame); frame++) {
                // the frames themselves are not drawn: the test looks at the touches only
            }
            return "";
        } catch (IOException e) {
            return e.getMessage();
        }
    }

    /**
     * The longitude of the fix the host last sent, after each frame of the script's visit, while
     * the library asks the host to keep the screen on (as when navigation starts) at the frame
     * navigateAt; empty when the visit reported a problem.
     */
    public static int[] longitudes(String script, String rects, String track, String pictures, int navigateAt,
        int frames) {
        int[] longitudes = new int[frames];
        WendaxJNI.KeepScreenOn(0);  // not navigating, whatever ran before
        DesktopHost.collectCalls();
        try {
            Visit visit = Visit.load(script, new File(rects), TrackDrive.loadWhenNavigating(track, 25),
                new File(pictures), 25);
            for (int frame = 0; frame < frames; frame++) {
                if (frame == navigateAt) {
                    WendaxJNI.KeepScreenOn(1);
                    DesktopHost.collectCalls();
                }
                boolean goesOn = visit.frame(frame);
                longitudes[frame] = WendaxJNI.longitude;
                if (!goesOn) {
                    return java.util.Arrays.copyOf(longitudes, frame + 1);
                }
            }
            return longitudes;
        } catch (IOException e) {
            return new int[0];
        }
    }
}
