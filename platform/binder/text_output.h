#pragma once
// Text streams: aout over standard output, aerr over standard error, and endl.
#include <cstddef>

#include "platform/binder/string8.h"

namespace android {

class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void print(const char* text, size_t length) = 0;
};

TextOutput& operator<<(TextOutput& out, const char* text);
TextOutput& operator<<(TextOutput& out, char byte);
TextOutput& operator<<(TextOutput& out, int value);
TextOutput& operator<<(TextOutput& out, unsigned long value);
TextOutput& operator<<(TextOutput& out, const String8& text);

// Ends the line.
TextOutput& endl(TextOutput& out);
inline TextOutput& operator<<(TextOutput& out, TextOutput& (*manipulator)(TextOutput&)) {
    return manipulator(out);
}

extern TextOutput& aout;
extern TextOutput& aerr;

}  // namespace android
