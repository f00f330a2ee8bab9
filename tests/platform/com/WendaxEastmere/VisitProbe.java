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
}
