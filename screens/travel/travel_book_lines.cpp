/*
 * Cuts a text into display lines by counting half-width units, without measuring any font.
 */
#include "screens/travel/travel_book_lines.h"

std::vector<std::u16string> SplitTravelBookText(int width, const unsigned short* text, int length) {
    std::vector<std::u16string> lines;
    if (!text || length <= 0) {
        return lines;
    }
    int p = 0;
    while (p < length) {
        std::u16string line;
        // Width 15 gives 30 units: 15 wide characters, or 29 narrow ones, since a remainder of 1
        // ends the line.
        int budget = width * 2;
        bool last = false;
        while (p + static_cast<int>(line.size()) < length) {
            const unsigned short c = text[p + line.size()];
            if (c == 10 || budget <= 1) {
                break;
            }
            line += static_cast<char16_t>(c);
            budget -= c < 128 ? 1 : 2;
            if (p + static_cast<int>(line.size()) >= length) {
                last = true;
            }
        }
        if (line.empty()) {
            // Line feeds are skipped here, so several in a row leave no blank lines.
            ++p;  // a line feed at the line's start
            continue;
        }
        p += static_cast<int>(line.size());
        lines.push_back(std::move(line));
        if (last) {
            break;
        }
    }
    return lines;
}
