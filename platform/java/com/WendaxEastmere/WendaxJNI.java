package com.WendaxEastmere;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.ShortBuffer;

/**
 * The bridge class the library talks to: the host values it reads from static fields, the natives
 * it exports and the host services it calls back. This desktop host records every callback
 * (HostCalls) instead of playing sounds or showing input boxes.
 */
public final class WendaxJNI {
    // Screen and frame buffer.
    public static int width;
    public static int height;
    public static float xdpi = 160f;
    public static float ydpi = 160f;
    /** 4 = RGB565, the only format the library draws. */
    public static int pixel_format = 4;
    /** width x height RGB565 pixels, direct and in native byte order, so the library draws into it. */
    public static ShortBuffer bmp_buffer;

    // The last location fix, written before updateLocationInfo is called.
    public static int latitude;
    public static int longitude;
    public static int angle;
    public static int altitude;
    public static int speedkm;
    public static int accuracy;
    /** Milliseconds since 1970 (UTC). */
    public static long utctime;

    // The library: the file named by the property navcore.library, else libnavcore from the
    // library path. Loading it runs its JNI_OnLoad, which keeps this class.
    static {
        String library = System.getProperty("navcore.library");
        if (library != null) {
            System.load(library);
        } else {
            System.loadLibrary("navcore");
        }
    }

    private WendaxJNI() {}

    /** Sets the screen size and gives the library a new, black frame buffer of that size. */
    public static void setScreen(int w, int h) {
        width = w;
        height = h;
        bmp_buffer = ByteBuffer.allocateDirect(w * h * 2).order(ByteOrder.nativeOrder()).asShortBuffer();
    }

    // Exports of the library.
    public static native int jniInit(String dataRoot, String second);
    public static native void jniExit();
    public static native void jniUpdateLayout();
    public static native int updateMap();
    public static native int setMouseMessage(int action, int x, int y);
    public static native void setMouseMove(int action, int x, int y, int pointer);
    public static native void enableUI_Present(int enable);
    public static native void updateBatteryStatus(int code);
    public static native void updateGpsSatellite(int action, int used, int prn, int elevation, int azimuth, int snr);
    public static native int updateLocationInfo(int status);
    public static native int cbEditInput(String text);
    public static native void commandxWendax(int id, String text, int x, int y);
    public static native int jniIPCGInit(String dir, String name);
    public static native int jniIPCTInit(String dir, String name);

    // Host services the library calls.
    public static void PlaySound(String path) { HostCalls.record("PlaySound", path); }
    public static void PlaySoundBlock(String path) { HostCalls.record("PlaySoundBlock", path); }
    public static void PlayPCMBlock(String path) { HostCalls.record("PlayPCMBlock", path); }
    public static void ShowInput(String text, int mode) { HostCalls.record("ShowInput", text, mode); }
    public static void EditNumber(String text, int mode) { HostCalls.record("EditNumber", text, mode); }
    public static void SetEditTitle(String title) { HostCalls.record("SetEditTitle", title); }
    public static void EditInput(String text, int mode) { HostCalls.record("EditInput", text, mode); }
    public static void HideInput() { HostCalls.record("HideInput"); }
    public static void KeepScreenOn(int on) { HostCalls.record("KeepScreenOn", on); }
    public static void EnableGpsSatellite(int on) { HostCalls.record("EnableGpsSatellite", on); }
    public static void AppExit() { HostCalls.record("AppExit"); }
    public static void CallLorvexFind(String keyword) { HostCalls.record("CallLorvexFind", keyword); }
}
