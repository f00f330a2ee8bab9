package com.WendaxEastmere;

import java.awt.GraphicsEnvironment;
import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.Map;
import java.util.TreeMap;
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
 */
public final class DesktopHost {
    private static final int FRAMES_PER_SECOND = 25;
    private static final int SERVICE_WAIT_MS = 3000;
    private static final int STATUS_VALID = 'A';

    private DesktopHost() {}

    public static void main(String[] args) throws Exception {
        if (args.length < 3) {
            System.err.println("usage: DesktopHost library.so data-root/ frame.png [seconds]");
            System.exit(2);
        }
        System.setProperty("navcore.library", new File(args[0]).getAbsolutePath());
        WendaxJNI.setScreen(Integer.getInteger("navcore.width", 800), Integer.getInteger("navcore.height", 480));
        FrameWindow window = GraphicsEnvironment.isHeadless() ? null : FrameWindow.open("navcore");
        double seconds = args.length > 3 ? Double.parseDouble(args[3]) : (window == null ? 4.0 : 0.0);
        try {
            connectServices();
            int started = WendaxJNI.jniInit(args[1], "");
            System.out.println("start-up: " + (started == 1 ? "done" : "had run before"));
            WendaxJNI.enableUI_Present(1);
            runFrames(seconds, window);
            writeFrame(new File(args[2]));
        } finally {
            Wendax_CN.stopServers();
            if (window != null) {
                window.close();
            }
        }
        printCallSummary();
    }

    private static void connectServices() throws InterruptedException {
        String dir = Wendax_CN.socketDir();
        boolean gps = connect(() -> WendaxJNI.jniIPCGInit(dir, Wendax_CN.GPS_SOCKET_NAME), Wendax_CN::startGServer);
        boolean tts = connect(() -> WendaxJNI.jniIPCTInit(dir, Wendax_CN.TTS_SOCKET_NAME), Wendax_CN::startTServer);
        System.out.println("position service " + (gps ? "connected" : "not reached")
                + ", speech service " + (tts ? "connected" : "not reached"));
    }

    // One attempt; when it fails the service is started and the attempt repeated until it connects.
    private static boolean connect(IntSupplier open, Runnable startService)
            throws InterruptedException {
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

    // The frame timer: every tick the window's touches, one frame shown in the window, and once a
    // second a new fix of a car driving east. No seconds (0) runs until the window is closed.
    private static void runFrames(double seconds, FrameWindow window) throws InterruptedException {
        setSatellites();
        long periodNs = 1_000_000_000L / FRAMES_PER_SECOND;
        long start = System.nanoTime();
        boolean untilClosed = window != null && seconds <= 0;
        int frames = untilClosed ? Integer.MAX_VALUE : (int) Math.round(seconds * FRAMES_PER_SECOND);
        int frame = 0;
        for (; frame < frames && (window == null || !window.isClosed()); frame++) {
            if (frame % FRAMES_PER_SECOND == 0) {
                sendFix(frame / FRAMES_PER_SECOND);
            }
            if (window != null) {
                window.deliverTouches();
            }
            WendaxJNI.updateMap();
            if (window != null) {
                window.present();
            }
            long next = start + (frame + 1) * periodNs;
            long waitNs = next - System.nanoTime();
            if (waitNs > 0) {
                Thread.sleep(waitNs / 1_000_000, (int) (waitNs % 1_000_000));
            }
        }
        System.out.println(frame + " frames in " + (System.nanoTime() - start) / 1_000_000 + " ms");
    }

    private static void setSatellites() {
        WendaxJNI.updateGpsSatellite(0, 0, 0, 0, 0, 0);
        int[][] satellites = {{1, 3, 45, 120, 40}, {1, 7, 60, 200, 38}, {1, 12, 30, 310, 35}, {0, 19, 10, 80, 20}};
        for (int[] s : satellites) {
            WendaxJNI.updateGpsSatellite(1, s[0], s[1], s[2], s[3], s[4]);
        }
    }

    private static void sendFix(int second) {
        WendaxJNI.latitude = 31_230_000;
        WendaxJNI.longitude = 121_470_000 + second * 150;
        WendaxJNI.angle = 90;
        WendaxJNI.altitude = 12;
        WendaxJNI.speedkm = 50;
        WendaxJNI.accuracy = 5;
        WendaxJNI.utctime = System.currentTimeMillis();
        WendaxJNI.updateLocationInfo(STATUS_VALID);
    }

    private static void writeFrame(File png) throws IOException {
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
        System.out.println("frame written to " + png.getAbsolutePath());
    }

    private static void printCallSummary() {
        Map<String, Integer> counts = new TreeMap<>();
        for (String call : HostCalls.take()) {
            counts.merge(call.split(" ", 2)[0], 1, Integer::sum);
        }
        System.out.println("host calls from the library: " + (counts.isEmpty() ? "none" : counts));
    }
}
