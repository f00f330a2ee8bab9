package com.WendaxEastmere;

import java.util.Map;
import java.util.Set;

/** The form of a visit's steps (Visit): which verbs there are and what each takes. */
final class VisitSteps {
    // The words of each verb, the verb included; tap takes two more with "in".
    private static final Map<String, Integer> WORDS = Map.of(
        "frames", 2, "shot", 2, "tap", 3, "swipe", 4, "row", 5, "type", 4, "drive", 1, "track-to", 2);

    private static final Set<String> DIRECTIONS = Set.of("left", "right", "up", "down");

    private VisitSteps() {}

    /** Null when the step's words are of its verb's form, else what is wrong. */
    static String problem(String[] words) {
        Integer count = WORDS.get(words[0]);
        if (count == null) {
            return "no step " + words[0];
        }
        boolean tapIn = words[0].equals("tap") && words.length == 5 && words[3].equals("in");
        if (words.length != count && !tapIn) {
            return words[0] + " takes " + (count - 1) + " words";
        }
        switch (words[0]) {
            case "frames":
                return count(words[1], "frames");
            case "row":
                return count(words[4], "a row");
            case "swipe":
                return DIRECTIONS.contains(words[3]) ? null : "not a direction: " + words[3];
            case "shot":
                return words[1].matches("[A-Za-z0-9_-]+") ? null : "a shot's name is letters, digits, - and _";
            case "type":
                return words[3].matches("[a-z]+") ? null : "type takes small letters";
            case "track-to":
                return words[1].matches("-?\\d+,-?\\d+") ? null : "track-to takes X,Y";
            default:
                return null;
        }
    }

    private static String count(String word, String what) {
        return word.matches("\\d{1,6}") ? null : what + " needs a count, not " + word;
    }

    /** Where a swipe from the rectangle's centre in the direction ends: half the rectangle's size away. */
    static int[] swipeEnd(int[] from, int[] rect, String direction) {
        switch (direction) {
            case "left":
                return new int[] {from[0] - rect[2] / 2, from[1]};
            case "right":
                return new int[] {from[0] + rect[2] / 2, from[1]};
            case "up":
                return new int[] {from[0], from[1] - rect[3] / 2};
            default:
                return new int[] {from[0], from[1] + rect[3] / 2};
        }
    }
}
