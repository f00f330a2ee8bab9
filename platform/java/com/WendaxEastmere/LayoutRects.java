package com.WendaxEastmere;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Where the controls of the UI packages lie for one screen size: the rectangle listings the
 * package tool writes (uipackage --rects), one file PACKAGE.rects a package in a folder, each line
 * "FILE_ID FILE_NAME OBJECT_ID OBJECT_NAME X Y WIDTH HEIGHT" with X and Y relative to where the
 * UI file is placed. A control is named "PACKAGE FILE_NAME.OBJECT_NAME".
 */
final class LayoutRects {
    private final File folder;
    private final Map<String, Map<String, int[]>> packages = new HashMap<>();

    LayoutRects(File folder) {
        this.folder = folder;
    }

    /** The rectangle {x, y, width, height} of FILE_NAME.OBJECT_NAME in the package; a message when it is not there. */
    int[] rect(String packageName, String object) throws IOException {
        int[] rect = objects(packageName).get(object);
        if (rect == null) {
            throw new IOException("no object " + object + " in the package " + packageName);
        }
        return rect;
    }

    private Map<String, int[]> objects(String packageName) throws IOException {
        Map<String, int[]> objects = packages.get(packageName);
        if (objects == null) {
            objects = read(new File(folder, packageName + ".rects"));
            packages.put(packageName, objects);
        }
        return objects;
    }

    // One listing; the first rectangle of a name counts (an object of an orientation block is
    // listed once for the screen anyway).
    static Map<String, int[]> read(File listing) throws IOException {
        List<String> lines;
        try {
            lines = Files.readAllLines(listing.toPath(), StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new IOException("cannot read the rectangles " + listing);
        }
        Map<String, int[]> objects = new HashMap<>();
        int lineNumber = 0;
        for (String line : lines) {
            ++lineNumber;
            if (line.isBlank()) {
                continue;
            }
            String[] words = line.trim().split("\\s+");
            if (words.length != 8) {
                throw new IOException(listing + " line " + lineNumber + ": 8 words expected");
            }
            int[] rect = new int[4];
            try {
                for (int i = 0; i < 4; i++) {
                    rect[i] = Integer.parseInt(words[4 + i]);
                }
            } catch (NumberFormatException e) {
                throw new IOException(listing + " line " + lineNumber + ": not an integer");
            }
            objects.putIfAbsent(words[1] + "." + words[3], rect);
        }
        return objects;
    }
}
