#pragma once
// Fields of separator-delimited texts ("name|telephone|address", "5,7,20"): field index counts
// from 0, two separators in a row make an empty field, and a missing field comes out empty.

// Field index of an 8-bit text into out, which holds size bytes: out is zero-filled and receives
// at most size − 1 characters, so it always stays terminated. Nothing for size < 1.
void get_str_token(const char* text, char separator, int index, char* out, int size);
inline void GetStringByTokenIndex(const char* text, char separator, int index, char* out, int size) {
    get_str_token(text, separator, index, out, size);
}

// Field index of a UTF-16 text into out, which holds max + 1 units: out is cleared and receives at
// most max units, so it always stays terminated. Returns the length of text (0 for null or empty).
int GetStringItemByToken(const unsigned short* text, unsigned short separator, int index, unsigned short* out,
                         unsigned int max);
// Field 0.
int FindFirstToken(const unsigned short* text, unsigned short separator, unsigned short* out,
                   unsigned int max);
