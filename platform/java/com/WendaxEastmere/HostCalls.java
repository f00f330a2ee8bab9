package com.WendaxEastmere;

import java.util.ArrayList;
import java.util.List;

/**
 * The record of every call the library makes into the host: one line per call, the method name
 * followed by its arguments separated by single spaces. Tests and the desktop host read it.
 */
public final class HostCalls {
    private static final List<String> calls = new ArrayList<>();

    private HostCalls() {}

    static synchronized void record(String method, Object... args) {
        StringBuilder line = new StringBuilder(method);
        for (Object arg : args) {
            line.append(' ').append(arg);
        }
        calls.add(line.toString());
    }

    /** Returns the calls recorded since the last take, oldest first, and forgets them. */
    public static synchronized String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }
}
