package com.WendaxEastmere;

import java.awt.GraphicsEnvironment;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.IntPredicate;
import java.util.function.IntSupplier;
import javax.imageio.ImageIO;

/**
 * A desktop stand-in for the phone application: loads the library, connects it to the two
 * services, starts it on a data root, drives it with a frame timer and a moving location fix for
 * a few seconds, and writes the last frame as a PNG.
 *
 * With a display it also opens a window that shows every frame and turns mouse presses, drags
 * and releases into touches; it then runs until the window is closed unless seconds are given.
 * Without a display (or with -Djava.awt.headless=true) it runs the given seconds, 4 by default.
 *
 * Usage: DesktopHost library.so data-root/ frame.png [seconds]
 * The screen size comes from the properties navcore.width and navcore.height (800 x 480).
 *
 * Drive mode, instead of the car driving east: -Dnavcore.drive=TRACK_FILE (a track of the
 * drivetrack tool) -Dnavcore.destination=X,Y [-Dnavcore.destination_name=NAME]. After start-up the
 * car stands at the track's start while the map opens (four seconds of frames), the navigate
 * command asks for the route to the destination (map micro-degrees), and after two more seconds
 * one fix of the track follows every half second of frames. Headless the drive ends one second
 * after the last fix; with a window it goes on until the window is closed (seconds are not used).
 * Without navcore.destination the car stands at the track's start until the library navigates (it
 * asks the host to keep the screen on), as when a person chooses the place in the window; then
 * one fix follows every half second.
 *
 * Visit mode, headless: -Dnavcore.visit=SCRIPT -Dnavcore.rects=DIR -Dnavcore.pictures=DIR with a
 * drive without destination runs the steps of the script (Visit: taps at the controls whose
 * rectangles DIR/PACKAGE.rects list, frames, pictures into the pictures folder, the drive) and
 * ends after its last step.
 *
 * -Dnavcore.frames=DIR writes every Nth frame (-Dnavcore.frame_every=N, 25 by default: one a
 * second) as DIR/frame-0000.png, frame-0001.png, ... in either mode. -Dnavcore.sounds=DIR keeps a
 * copy of every sound the library plays there, with the sentences in the order spoken
 * (KeptSounds).
 *
 * The exit status is 1 when the library refuses the data root.
 */
public final class DesktopHost {
    private static final int FRAMES_PER_SECOND = 25;
    private static final int SERVICE_WAIT_MS = 3000;
    private static final int STATUS_VALID = 'A';
    private static final int FRAME_EVERY_DEFAULT = FRAMES_PER_SECOND;
    // What jniInit answers.
    private static final int STARTED = 1;
    private static final int STARTED_BEFORE = 0;
    private static final int ROOT_REFUSED = -1;
    private static final Map<String, Integer> callCounts = new TreeMap<>();
    private static KeptSounds keptSounds;
    private static boolean navigating;

    private DesktopHost() {}

    public static void main(String[] args) throws Exception {
        if (args.length < 3) {
            System.err.println("usage: DesktopHost library.so data-root/ frame.png [seconds]");
            System.exit(2);
        }
        TrackDrive drive = loadDrive();
        FrameFiles frameFiles = FrameFiles.fromProperties(FRAME_EVERY_DEFAULT);
        keptSounds = KeptSounds.fromProperties();
        System.setProperty("navcore.library", new File(args[0]).getAbsolutePath());
        WendaxJNI.setScreen(
            Integer.getInteger("navcore.width", 800), Integer.getInteger("navcore.height", 480));
        FrameWindow window = GraphicsEnvironment.isHeadless() ? null : FrameWindow.open("navcore");
        Visit visit = window == null ? loadVisit(drive) : null;
        double seconds = args.length > 3 ? Double.parseDouble(args[3]) : (window == null ? 4.0 : 0.0);
        try {
            connectServices();
            int started = WendaxJNI.jniInit(args[1], "");
            if (started == ROOT_REFUSED) {
                System.err.println("start-up: " + startUpMeaning(started, args[1]));
                Wendax_CN.stopServers();
                System.exit(1);
            }
            System.out.println("start-up: " + startUpMeaning(started, args[1]));
            WendaxJNI.enableUI_Present(1);
            runFrames(visit != null ? visitOf(visit) : driveOf(drive, seconds, window, frameFiles), window, frameFiles);
            writeFrame(new File(args[2]));
            System.out.println("frame written to " + new File(args[2]).getAbsolutePath());
        } finally {
            Wendax_CN.stopServers();
            if (window != null) {
                window.close();
            }
        }
        printCallSummary();
        if (keptSounds != null) {
            System.out.println(keptSounds.count() + " sounds kept in " + keptSounds.folder().getAbsolutePath()
                + ", what they say in " + KeptSounds.SENTENCES);
        }
    }

    private static String startUpMeaning(int started, String dataRoot) {
        switch (started) {
            case STARTED:
                return "done";
            case STARTED_BEFORE:
                return "the library had started before; its first data root stays";
            case ROOT_REFUSED:
                return "refused: the data root " + dataRoot + " cannot hold the application's folders";
            default:
                return "unknown answer " + started;
        }
    }

    // The drive the properties ask for, or null; a track or destination that is not usable ends
    // the host with one line.
    private static TrackDrive loadDrive() {
        String track = System.getProperty("navcore.drive");
        if (track == null) {
            return null;
        }
        String destination = System.getProperty("navcore.destination");
        try {
            TrackDrive drive = destination == null
                ? TrackDrive.loadWhenNavigating(track, FRAMES_PER_SECOND)
                : TrackDrive.load(track, destination,
                    System.getProperty("navcore.destination_name", "Destination"), FRAMES_PER_SECOND);
            System.out.println("drive: " + drive.fixCount() + " fixes from " + track);
            return drive;
        } catch (IOException e) {
            System.err.println("DesktopHost: " + e.getMessage());
            System.exit(1);
            return null;
        }
    }

    // The visit the properties ask for, or null; it needs a drive without destination. A script
    // that is not usable ends the host with one line.
    private static Visit loadVisit(TrackDrive drive) {
        String script = System.getProperty("navcore.visit");
        if (script == null) {
            return null;
        }
        try {
            if (drive == null || System.getProperty("navcore.destination") != null) {
                throw new IOException("navcore.visit needs navcore.drive without navcore.destination");
            }
            return Visit.load(script, new File(System.getProperty("navcore.rects", ".")), drive,
                new File(System.getProperty("navcore.pictures", "visit")), FRAMES_PER_SECOND);
        } catch (IOException e) {
            System.err.println("DesktopHost: " + e.getMessage());
            System.exit(1);
            return null;
        }
    }

    private static IntPredicate visitOf(Visit visit) {
        return frame -> {
            try {
                return visit.frame(frame);
            } catch (IOException e) {
                throw new UncheckedIOException(e);
            }
        };
    }

    /** Whether the library navigates now: it has asked the host to keep the screen on. */
    static boolean navigating() { return navigating; }

    // What happens at each frame before it is drawn; false ends the frames. A drive keeps a window
    // open after its last fix; without a drive the car drives east, a fix a second.
    private static IntPredicate driveOf(
        TrackDrive drive, double seconds, FrameWindow window, FrameFiles frameFiles) {
        if (drive != null) {
            return frame -> drive.frame(frame, frameFiles) || window != null;
        }
        int frames = window != null && seconds <= 0 ? Integer.MAX_VALUE
                                                    : (int) Math.round(seconds * FRAMES_PER_SECOND);
        return frame -> {
            if (frame >= frames) {
                return false;
            }
            if (frame % FRAMES_PER_SECOND == 0) {
                sendEastFix(frame / FRAMES_PER_SECOND);
            }
            return true;
        };
    }

    private static void connectServices() throws InterruptedException {
        String dir = Wendax_CN.socketDir();
        boolean gps =
            connect(() -> WendaxJNI.jniIPCGInit(dir, Wendax_CN.GPS_SOCKET_NAME), Wendax_CN::startGServer);
        boolean tts =
            connect(() -> WendaxJNI.jniIPCTInit(dir, Wendax_CN.TTS_SOCKET_NAME), Wendax_CN::startTServer);
        System.out.println("position service " + (gps ? "connected" : "not reached") + ", speech service "
            + (tts ? "connected" : "not reached"));
    }

    // One attempt; when it fails the service is started and the attempt repeated until it connects.
    private static boolean connect(IntSupplier open, Runnable startService) throws InterruptedException {
        if (open.getAsInt() == 1) {
            return true;
        }
        startService.run();
        long deadline = System.currentTimeMillis() + SERVICE_WAIT_MS;
        while (System.currentTimeMillis() < deadline) {
            Thread.sleep(50);
            if (open.getAsInt() == 1) {
                return true;
            }
        }
        return false;
    }

    // The frame timer: every tick what the drive does, the window's touches, one frame shown in the
    // window and, when asked for, written as a file. It runs until the drive is over or the window
    // is closed.
    private static void runFrames(IntPredicate drive, FrameWindow window, FrameFiles frameFiles)
        throws InterruptedException, IOException {
        setSatellites();
        long periodNs = 1_000_000_000L / FRAMES_PER_SECOND;
        long start = System.nanoTime();
        FrameTimes times = new FrameTimes();
        int frame = 0;
        for (; (window == null || !window.isClosed()) && drive.test(frame); frame++) {
            if (window != null) {
                window.deliverTouches();
            }
            long frameStart = System.nanoTime();
            WendaxJNI.updateMap();
            times.add(System.nanoTime() - frameStart);
            collectCalls();
            if (window != null) {
                window.present();
            }
            if (frameFiles != null && frameFiles.wants(frame)) {
                writeFrame(frameFiles.next());
            }
            long next = start + (frame + 1) * periodNs;
            long waitNs = next - System.nanoTime();
            if (waitNs > 0) {
                Thread.sleep(waitNs / 1_000_000, (int) (waitNs % 1_000_000));
            }
        }
        System.out.println(frame + " frames in " + (System.nanoTime() - start) / 1_000_000 + " ms"
            + (frameFiles != null ? ", " + frameFiles.written() + " written to " + frameFiles.folder() : ""));
        System.out.println(times.summary());
    }

    private static void setSatellites() {
        WendaxJNI.updateGpsSatellite(0, 0, 0, 0, 0, 0);
        int[][] satellites = {
            {1, 3, 45, 120, 40}, {1, 7, 60, 200, 38}, {1, 12, 30, 310, 35}, {0, 19, 10, 80, 20}};
        for (int[] s : satellites) {
            WendaxJNI.updateGpsSatellite(1, s[0], s[1], s[2], s[3], s[4]);
        }
    }

    private static void sendEastFix(int second) { sendFix(121_470_000 + second * 150, 31_230_000, 90, 50); }

    /** A valid fix at (x, y) in map micro-degrees, the course clockwise from north. */
    static void sendFix(int x, int y, int courseClockwise, int speedKmh) {
        WendaxJNI.latitude = y;
        WendaxJNI.longitude = x;
        WendaxJNI.angle = courseClockwise;
        WendaxJNI.altitude = 12;
        WendaxJNI.speedkm = speedKmh;
        WendaxJNI.accuracy = 5;
        WendaxJNI.utctime = System.currentTimeMillis();
        WendaxJNI.updateLocationInfo(STATUS_VALID);
    }

    static void writeFrame(File png) throws IOException {
        int w = WendaxJNI.width;
        int h = WendaxJNI.height;
        BufferedImage image = FrameImage.blank(w, h);
        FrameImage.copy(WendaxJNI.bmp_buffer, image);
        File folder = png.getAbsoluteFile().getParentFile();
        if (folder != null) {
            folder.mkdirs();
        }
        if (!ImageIO.write(image, "png", png)) {
            throw new IOException("no PNG writer");
        }
    }

    // The library's calls into the host since the last frame, counted by method; the sounds are
    // shown as they come (the first guidance prompt tells that the route is planned and guidance runs).
    static void collectCalls() {
        for (String call : HostCalls.take()) {
            String method = call.split(" ", 2)[0];
            callCounts.merge(method, 1, Integer::sum);
            if (method.equals("KeepScreenOn")) {
                navigating = call.endsWith(" 1");
                System.out.println("library: " + call);
            }
            if (method.startsWith("PlaySound") || method.equals("PlayPCMBlock")) {
                System.out.println("library: " + call);
                if (keptSounds != null) {
                    keptSounds.keep(call.split(" ", 2)[1]);
                }
            }
        }
    }

    private static void printCallSummary() {
        collectCalls();
        System.out.println("host calls from the library: " + (callCounts.isEmpty() ? "none" : callCounts));
    }
}
