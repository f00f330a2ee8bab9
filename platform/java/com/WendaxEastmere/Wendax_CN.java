package com.WendaxEastmere;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

/**
 * Starts the position and speech services when the library cannot reach their sockets. Where the
 * programs are comes from system properties:
 *   navcore.position_service  the position service program (run as: program socket-path)
 *   navcore.speech_service    the speech service program (run as: program socket-path sound-folder)
 *   navcore.socket_dir        the folder of both sockets (default: java.io.tmpdir)
 *   navcore.sound_dir         the folder the speech service writes its sound files to
 * Without the program's property the request is only recorded.
 */
public final class Wendax_CN {
    public static final String GPS_SOCKET_NAME = "wendax_gps";
    public static final String TTS_SOCKET_NAME = "wendax_tts";

    private static Process positionService;
    private static Process speechService;

    private Wendax_CN() {}

    public static String socketDir() {
        return System.getProperty("navcore.socket_dir", System.getProperty("java.io.tmpdir"));
    }

    public static String socketPath(String name) {
        return new File(socketDir(), name).getPath();
    }

    public static synchronized void startGServer() {
        HostCalls.record("startGServer");
        String program = System.getProperty("navcore.position_service");
        if (program != null && !isRunning(positionService)) {
            positionService = start(List.of(program, socketPath(GPS_SOCKET_NAME)));
        }
    }

    public static synchronized void startTServer() {
        HostCalls.record("startTServer");
        String program = System.getProperty("navcore.speech_service");
        if (program != null && !isRunning(speechService)) {
            String sounds = System.getProperty("navcore.sound_dir", socketDir());
            speechService = start(List.of(program, socketPath(TTS_SOCKET_NAME), sounds));
        }
    }

    /** Ends the services this class started. */
    public static synchronized void stopServers() {
        for (Process service : new Process[] {positionService, speechService}) {
            if (isRunning(service)) {
                service.destroy();
            }
        }
        positionService = null;
        speechService = null;
    }

    private static boolean isRunning(Process service) {
        return service != null && service.isAlive();
    }

    // The program and its arguments go to the system as a list: no shell reads them.
    private static Process start(List<String> command) {
        try {
            return new ProcessBuilder(new ArrayList<>(command)).inheritIO().start();
        } catch (IOException e) {
            System.err.println("cannot start " + command.get(0) + ": " + e.getMessage());
            return null;
        }
    }
}
