package com.WendaxEastmere;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Deque;
import java.util.List;

/**
 * A scripted visit of the application: a person's taps at the screens' own controls, frame by
 * frame, through the host's touch entry only. Where a control lies comes from the UI packages'
 * rectangle listings (LayoutRects) for the screen size. The script is a text file of steps, one a
 * line (blank lines and lines starting with # are left out):
 *
 *   frames N                          N frames pass (25 a second)
 *   shot NAME                         the frame now shown is written as NN-NAME.png
 *   tap PACKAGE FILE.OBJECT [in FILE.OBJECT]
 *                                     a finger down and up at the object's centre; "in" places
 *                                     the object's UI file at the other object's corner (a
 *                                     drawer's menu in its drawer), a file wider than that object
 *                                     as pages of its width side by side (the pages of tiles in
 *                                     their window: the object is tapped on the page shown)
 *   swipe PACKAGE FILE.OBJECT left|right|up|down
 *                                     a finger drawn from the object's centre by half its size
 *   row PACKAGE FILE.LIST FILE.ROW N  a tap on row N (from 0) of the list: rows of ROW's height
 *                                     from the top of LIST
 *   type PACKAGE FILE.PREFIX LETTERS  a tap on FILE.PREFIX<letter> for each letter
 *   drive                             the car drives its track once the library navigates, a
 *                                     frame kept every second as drive/frame-NNNN.png; the step
 *                                     ends when the drive is over
 *   track-to X,Y                      where the track ends (read by the script that plans it)
 *
 * The car stands at the track's start from the first frame until it drives.
 */
final class Visit {
    private static final int FRAMES_AFTER_TOUCH = 2;
    private static final int FRAMES_AFTER_KEY = 4;
    private static final int MAX_WAIT_FOR_NAVIGATION_SECONDS = 60;

    private final List<String[]> steps;
    private final LayoutRects rects;
    private final TrackDrive drive;
    private final File shots;
    private final FrameFiles driveFrames;
    private final int framesPerSecond;
    // The touches still to give, one group a frame; an empty group is a frame without touches.
    private final Deque<int[][]> touches = new ArrayDeque<>();
    private int next;
    private int waitUntil;
    private int shotCount;
    private boolean driving;
    private int driveStartFrame;

    private Visit(List<String[]> steps, LayoutRects rects, TrackDrive drive, File shots, int framesPerSecond) {
        this.steps = steps;
        this.rects = rects;
        this.drive = drive;
        this.shots = shots;
        this.framesPerSecond = framesPerSecond;
        driveFrames = new FrameFiles(new File(shots, "drive"), framesPerSecond);
    }

    /** The visit of the script, with the rectangles of the folder, the drive and the folder of its pictures. */
    static Visit load(String script, File rectsFolder, TrackDrive drive, File shots, int framesPerSecond)
        throws IOException {
        List<String[]> steps = new ArrayList<>();
        int lineNumber = 0;
        for (String line : Files.readAllLines(new File(script).toPath(), StandardCharsets.UTF_8)) {
            ++lineNumber;
            String trimmed = line.trim();
            if (trimmed.isEmpty() || trimmed.startsWith("#")) {
                continue;
            }
            String[] words = trimmed.split("\\s+");
            String problem = VisitSteps.problem(words);
            if (problem != null) {
                throw new IOException(script + " line " + lineNumber + ": " + problem);
            }
            steps.add(words);
        }
        return new Visit(steps, new LayoutRects(rectsFolder), drive, shots, framesPerSecond);
    }

    /** What the visit does at this frame, before it is drawn; false once its last step is done. */
    boolean frame(int frame) throws IOException {
        boolean driveGoesOn = drive.frame(frame, driving ? driveFrames : null);
        if (driving) {
            return drive(frame, driveGoesOn);
        }
        if (!touches.isEmpty()) {
            for (int[] touch : touches.poll()) {
                WendaxJNI.setMouseMessage(touch[0], touch[1], touch[2]);
            }
            return true;
        }
        while (frame >= waitUntil && next < steps.size()) {
            if (run(steps.get(next++), frame)) {
                return true;
            }
        }
        return frame < waitUntil || next < steps.size();
    }

    // The drive step: one frame a second kept once the car is on its way.
    private boolean drive(int frame, boolean goesOn) throws IOException {
        if (!goesOn) {
            driving = false;
            System.out.println("visit: the drive is over, " + driveFrames.written() + " frames kept in "
                + driveFrames.folder());
            return next < steps.size();
        }
        if (!drive.underWay(frame)) {
            if (frame - driveStartFrame > MAX_WAIT_FOR_NAVIGATION_SECONDS * framesPerSecond) {
                throw new IOException("visit: the application did not start navigating");
            }
        } else if (driveFrames.wants(frame)) {
            DesktopHost.writeFrame(driveFrames.next());
        }
        return true;
    }

    // One step; true when it takes this frame (touches given or frames to wait), false when the
    // next step may follow at once.
    private boolean run(String[] step, int frame) throws IOException {
        System.out.println("visit: " + String.join(" ", step));
        switch (step[0]) {
            case "frames":
                waitUntil = frame + Integer.parseInt(step[1]);
                return true;
            case "shot":
                DesktopHost.writeFrame(new File(shots, String.format("%02d-%s.png", ++shotCount, step[1])));
                return false;
            case "tap":
                tapAt(center(step), FRAMES_AFTER_TOUCH);
                return true;
            case "swipe":
                swipe(rectOf(step[1], step[2], null), step[3]);
                return true;
            case "row":
                tapAt(rowCenter(rects.rect(step[1], step[2]), rects.rect(step[1], step[3]),
                    Integer.parseInt(step[4])), FRAMES_AFTER_TOUCH);
                return true;
            case "type":
                for (char letter : step[3].toCharArray()) {
                    tapAt(center(rects.rect(step[1], step[2] + letter)), FRAMES_AFTER_KEY);
                }
                return true;
            case "drive":
                driving = true;
                driveStartFrame = frame;
                return true;
            default:  // track-to: for the script that plans the track
                return false;
        }
    }

    private int[] center(String[] tap) throws IOException {
        return center(rectOf(tap[1], tap[2], tap.length == 5 ? tap[4] : null));
    }

    private static int[] center(int[] rect) { return new int[] {rect[0] + rect[2] / 2, rect[1] + rect[3] / 2}; }

    // The object's rectangle on the screen, its file placed at the corner of the frame object.
    private int[] rectOf(String packageName, String object, String frameObject) throws IOException {
        int[] rect = rects.rect(packageName, object).clone();
        if (frameObject != null) {
            int[] frame = rects.rect(packageName, frameObject);
            rect[0] = frame[0] + (frame[2] > 0 ? rect[0] % frame[2] : rect[0]);
            rect[1] += frame[1];
        }
        return rect;
    }

    static int[] rowCenter(int[] list, int[] row, int index) {
        return new int[] {list[0] + list[2] / 2, list[1] + index * row[3] + row[3] / 2};
    }

    private void tapAt(int[] point, int framesAfter) {
        touches.add(new int[][] {{FrameWindow.TOUCH_DOWN, point[0], point[1]}, {FrameWindow.TOUCH_UP, point[0], point[1]}});
        pause(framesAfter);
    }

    private void swipe(int[] rect, String direction) {
        int[] from = center(rect);
        int[] to = VisitSteps.swipeEnd(from, rect, direction);
        touches.add(new int[][] {{FrameWindow.TOUCH_DOWN, from[0], from[1]}});
        touches.add(new int[][] {{FrameWindow.TOUCH_MOVE, (from[0] + to[0]) / 2, (from[1] + to[1]) / 2}});
        touches.add(new int[][] {{FrameWindow.TOUCH_MOVE, to[0], to[1]}});
        touches.add(new int[][] {{FrameWindow.TOUCH_UP, to[0], to[1]}});
        pause(FRAMES_AFTER_TOUCH);
    }

    private void pause(int frames) {
        for (int i = 0; i < frames; i++) {
            touches.add(new int[0][]);
        }
    }
}
