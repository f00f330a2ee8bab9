#include "platform/binder/text_output.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace android {

namespace {

class FileTextOutput : public TextOutput {
public:
    explicit FileTextOutput(FILE* file) : m_file(file) {}
    void print(const char* text, size_t length) override { std::fwrite(text, 1, length, m_file); }

private:
    FILE* m_file;
};

FileTextOutput g_standardOutput(stdout);
FileTextOutput g_standardError(stderr);

TextOutput& PrintNumber(TextOutput& out, const std::string& digits) {
    out.print(digits.data(), digits.size());
    return out;
}

}  // namespace

TextOutput& aout = g_standardOutput;
TextOutput& aerr = g_standardError;

TextOutput& operator<<(TextOutput& out, const char* text) {
    out.print(text, std::strlen(text));
    return out;
}

TextOutput& operator<<(TextOutput& out, char byte) {
    out.print(&byte, 1);
    return out;
}

TextOutput& operator<<(TextOutput& out, int value) {
    return PrintNumber(out, std::to_string(value));
}

TextOutput& operator<<(TextOutput& out, unsigned long value) {
    return PrintNumber(out, std::to_string(value));
}

TextOutput& operator<<(TextOutput& out, const String8& text) {
    out.print(text.string(), text.size());
    return out;
}

TextOutput& endl(TextOutput& out) {
    return out << '\n';
}

}  // namespace android
