#pragma once
// The entry detail's text lines: a text cut into lines of at most 2 x width half-width units (a
// unit below 128 takes one, any other two; a line ends before the budget falls to 1 or less), a
// line feed ending a line and dropped; and the pages of a line list.
#include <string>
#include <vector>

std::vector<std::u16string> SplitTravelBookText(int width, const unsigned short* text, int length);

// The page shown of a line list and the states of its page buttons. Without lines per page (no
// text measured) the pages never move.
struct STravelBookPages {
    int lines = 0;
    int perPage = 0;
    int page = 0;

    bool CanPageUp() const { return perPage > 0 && page > 0; }
    bool CanPageDown() const { return perPage > 0 && (page + 1) * perPage < lines; }
    void PageUp() {
        if (CanPageUp()) {
            --page;
        }
    }
    void PageDown() {
        if (CanPageDown()) {
            ++page;
        }
    }
    // The lines of the page: [first, end).
    int First() const { return page * perPage; }
    int End() const { return First() + perPage < lines ? First() + perPage : lines; }
};
