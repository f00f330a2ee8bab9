package com.WendaxEastmere;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

/**
 * The sounds the library plays, kept after the drive in the folder the property navcore.sounds
 * names: each played file copied there as it is played, numbered in that order (001-speech-3.wav,
 * 002-StartUP.pav, ...), and one line for it in sentences.txt: the copy's name, a tab and the
 * sentence the speech service wrote beside its sound file (speech-3.txt), or the sound's own name
 * in brackets for a recorded sound. The speech service reuses its file names in a ring, so a file
 * is copied while it still holds the sentence just played. The first sound of the host starts
 * sentences.txt afresh; copies of an earlier run with other numbers are left alone.
 */
final class KeptSounds {
    static final String SENTENCES = "sentences.txt";

    private final Path folder;
    private int kept;

    private KeptSounds(Path folder) { this.folder = folder; }

    /** The kept sounds the properties ask for, or null when navcore.sounds is not set. */
    static KeptSounds fromProperties() {
        String folder = System.getProperty("navcore.sounds");
        return folder == null ? null : new KeptSounds(Path.of(folder));
    }

    /** Copies the sound file the library plays and notes what it says; one line on failure. */
    void keep(String played) {
        Path sound = Path.of(played);
        String copy = String.format("%03d-%s", ++kept, sound.getFileName());
        try {
            Files.createDirectories(folder);
            Files.copy(sound, folder.resolve(copy), StandardCopyOption.REPLACE_EXISTING);
            Files.writeString(folder.resolve(SENTENCES), copy + "\t" + sentenceOf(sound) + "\n",
                StandardCharsets.UTF_8, StandardOpenOption.CREATE,
                kept == 1 ? StandardOpenOption.TRUNCATE_EXISTING : StandardOpenOption.APPEND);
        } catch (IOException e) {
            System.err.println("DesktopHost: cannot keep the sound " + played + ": " + e.getMessage());
        }
    }

    File folder() { return folder.toFile(); }

    int count() { return kept; }

    // The sentence beside a spoken sound file, else the sound's name.
    private static String sentenceOf(Path sound) throws IOException {
        String name = sound.getFileName().toString();
        int dot = name.lastIndexOf('.');
        Path text = sound.resolveSibling((dot < 0 ? name : name.substring(0, dot)) + ".txt");
        if (Files.isRegularFile(text)) {
            return Files.readString(text, StandardCharsets.UTF_8).strip().replaceAll("\\s+", " ");
        }
        return "(" + name + ")";
    }
}
