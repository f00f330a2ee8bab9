package com.WendaxEastmere;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * A simulated drive along a track made by the drivetrack tool: one line "x y heading" per fix, in
 * map micro-degrees (longitude, latitude) and degrees counter-clockwise from north.
 *
 * Frame by frame: the car stands at the track's start while the map opens, the navigate command
 * asks for the route to the destination, the car stands on while the route is planned, then one
 * fix of the track follows every half second of frames. The drive is over one second after the
 * last fix.
 *
 * A drive without a destination sends no command: the car stands at the track's start until the
 * library navigates (it asks the host to keep the screen on: a person or a visit chose the place
 * and the route is planned), and the fixes follow from then on.
 */
final class TrackDrive {
    private static final int COMMAND_RUN_AT_ONCE = 10;
    private static final double MAP_OPEN_SECONDS = 4.0;
    private static final double PLANNING_SECONDS = 2.0;
    private static final double FIX_SECONDS = 0.5;
    private static final double AFTER_LAST_FIX_SECONDS = 1.0;
    private static final double PROGRESS_SECONDS = 10.0;
    private static final double METRES_PER_MICRO_DEGREE = 6_371_000.0 * Math.PI / 180.0 / 1e6;

    private final int[][] fixes; // x, y, heading counter-clockwise
    private final int destinationX;
    private final int destinationY;
    private final String destinationName;
    private final int framesPerFix;
    private final int framesPerSecond;
    private final int commandFrame;
    private int firstFixFrame;
    private int endFrame;
    private final int progressFrames;

    private TrackDrive(int[][] fixes, int x, int y, String name, int framesPerSecond) {
        this.fixes = fixes;
        destinationX = x;
        destinationY = y;
        destinationName = name;
        this.framesPerSecond = framesPerSecond;
        framesPerFix = frames(FIX_SECONDS, framesPerSecond);
        progressFrames = frames(PROGRESS_SECONDS, framesPerSecond);
        if (name != null) {
            commandFrame = frames(MAP_OPEN_SECONDS, framesPerSecond);
            startAt(commandFrame);
        } else {
            commandFrame = -1;
            firstFixFrame = Integer.MAX_VALUE;
            endFrame = Integer.MAX_VALUE;
        }
    }

    // The fixes follow once the route of a request made at this frame is planned.
    private void startAt(int frame) {
        firstFixFrame = frame + frames(PLANNING_SECONDS, framesPerSecond);
        endFrame = firstFixFrame + (fixes.length - 1) * framesPerFix
            + frames(AFTER_LAST_FIX_SECONDS, framesPerSecond);
    }

    // Whole frames of the time: at 25 frames a second a half second is 12 frames.
    private static int frames(double seconds, int framesPerSecond) {
        return (int) (seconds * framesPerSecond);
    }

    /** The drive of a track file to the destination "X,Y"; one-line messages when either is not usable. */
    static TrackDrive load(String trackFile, String destination, String name, int framesPerSecond)
        throws IOException {
        int[] point = parseInts(destination, ",", 2, "navcore.destination");
        return new TrackDrive(readTrack(trackFile), point[0], point[1], name, framesPerSecond);
    }

    /** The drive of a track file that starts once the library navigates; a one-line message when it is not usable. */
    static TrackDrive loadWhenNavigating(String trackFile, int framesPerSecond) throws IOException {
        return new TrackDrive(readTrack(trackFile), 0, 0, null, framesPerSecond);
    }

    private static int[][] readTrack(String trackFile) throws IOException {
        List<String> lines;
        try {
            lines = Files.readAllLines(Path.of(trackFile), StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new IOException("cannot read the track " + trackFile);
        }
        List<int[]> fixes = new ArrayList<>();
        int lineNumber = 0;
        for (String line : lines) {
            ++lineNumber;
            if (!line.isBlank()) {
                fixes.add(parseInts(line.trim(), "\\s+", 3, trackFile + " line " + lineNumber));
            }
        }
        if (fixes.isEmpty()) {
            throw new IOException(trackFile + " holds no fix");
        }
        return fixes.toArray(new int[0][]);
    }

    private static int[] parseInts(String text, String separator, int count, String what) throws IOException {
        String[] words = text.split(separator);
        if (words.length != count) {
            throw new IOException(what + ": " + count + " integers expected, not \"" + text + "\"");
        }
        int[] values = new int[count];
        try {
            for (int i = 0; i < count; i++) {
                values[i] = Integer.parseInt(words[i].trim());
            }
        } catch (NumberFormatException e) {
            throw new IOException(what + ": not an integer in \"" + text + "\"");
        }
        return values;
    }

    /**
     * What the drive does at this frame, before the frame is drawn; false once the drive is over.
     * Its progress lines count the frames written when frames are kept (frameFiles not null).
     */
    boolean frame(int frame, FrameFiles frameFiles) {
        if (frame >= endFrame) {
            return false;
        }
        if (destinationName == null && firstFixFrame == Integer.MAX_VALUE && DesktopHost.navigating()) {
            startAt(frame);
            System.out.println("navigation started: the car drives the track");
        }
        if (frame == commandFrame) {
            WendaxJNI.commandxWendax(COMMAND_RUN_AT_ONCE, destinationName, destinationX, destinationY);
            System.out.println(
                "navigate command sent: " + destinationName + " at " + destinationX + "," + destinationY);
        }
        // Every half second: while the car stands counted from the first frame, on the way from
        // the first fix of the track, so that each fix of the way follows the last by as much.
        if ((frame < firstFixFrame ? frame : frame - firstFixFrame) % framesPerFix == 0) {
            sendFix(fixIndex(frame));
        }
        if (frame > firstFixFrame && (frame - firstFixFrame) % progressFrames == 0) {
            System.out.println("drive: " + (fixIndex(frame) + 1) + " of " + fixes.length + " fixes sent"
                + (frameFiles != null ? ", " + frameFiles.written() + " frames written" : ""));
        }
        return true;
    }

    // The track's start while the car stands, then the fix of the half second.
    private int fixIndex(int frame) {
        if (frame < firstFixFrame) {
            return 0;
        }
        return Math.min((frame - firstFixFrame) / framesPerFix, fixes.length - 1);
    }

    private void sendFix(int index) {
        int[] fix = fixes[index];
        // The car stands at the start; on the way its speed is that of the last half second.
        int speed = index == 0 ? 0 : (int) Math.round(metres(fixes[index - 1], fix) / FIX_SECONDS * 3.6);
        DesktopHost.sendFix(fix[0], fix[1], (360 - fix[2] % 360) % 360, speed);
    }

    // Metres between two fixes on a sphere, close enough for the speed of neighbouring fixes.
    private static double metres(int[] a, int[] b) {
        double east = (b[0] - a[0]) * Math.cos(Math.toRadians((a[1] + b[1]) / 2e6));
        double north = b[1] - a[1];
        return Math.hypot(east, north) * METRES_PER_MICRO_DEGREE;
    }

    int fixCount() { return fixes.length; }

    /** Whether the car is on its way (its fixes are being sent). */
    boolean underWay(int frame) { return frame >= firstFixFrame; }
}
