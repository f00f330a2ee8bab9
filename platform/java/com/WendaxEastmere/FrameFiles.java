package com.WendaxEastmere;

import java.io.File;

/**
 * The frames the host keeps as files: every Nth frame as frame-0000.png, frame-0001.png, ... in
 * the folder the property navcore.frames names, N from navcore.frame_every.
 */
final class FrameFiles {
    private final File folder;
    private final int every;
    private int written;

    FrameFiles(File folder, int every) {
        this.folder = folder;
        this.every = every;
    }

    /** The frame files the properties ask for, or null when navcore.frames is not set. */
    static FrameFiles fromProperties(int defaultEvery) {
        String folder = System.getProperty("navcore.frames");
        if (folder == null) {
            return null;
        }
        int every = Integer.getInteger("navcore.frame_every", defaultEvery);
        return new FrameFiles(new File(folder), Math.max(every, 1));
    }

    boolean wants(int frame) { return frame % every == 0; }

    /** The file of the next frame kept. */
    File next() { return new File(folder, String.format("frame-%04d.png", written++)); }

    int written() { return written; }

    File folder() { return folder; }
}
