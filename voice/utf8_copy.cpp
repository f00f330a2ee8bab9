/*
 * Settles the length to keep first, then copies and terminates once.
 */
#include "voice/utf8_copy.h"

#include <cstring>

void CopyWholeCharacters(char* out, unsigned int capacity, const char* text) {
    if (!out || capacity == 0) {
        return;
    }
    size_t length = text ? strlen(text) : 0;
    if (length >= capacity) {
        length = capacity - 1;
        // With capacity 6, two 3-byte characters start at length 5 and step back to 3, keeping
        // one.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
            --length;  // text[length] continues the character before it
        }
    }
    if (length > 0) {
        memcpy(out, text, length);
    }
    out[length] = 0;
}
