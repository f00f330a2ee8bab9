#pragma once
// Splits text that arrives in pieces into lines of at most a given length, for the readers of the
// reading tables: a line longer than that is dropped whole (it is no line of theirs), so no
// stretch of input without a line break ever grows a buffer past the bound.
#include <cstddef>
#include <functional>
#include <string>

class CBoundedLines {
public:
    typedef std::function<void(const std::string& line)> LineHandler;

    CBoundedLines(size_t longestLine, LineHandler onLine)
        : m_longest(longestLine), m_onLine(std::move(onLine)) {}

    // Hands every line that ends in this piece to the handler, without its line break (and
    // without a carriage return before it).
    void Feed(const char* bytes, size_t size);
    // Hands over the last line when the text does not end in a line break.
    void Finish();

private:
    void EndLine();

    size_t m_longest;
    LineHandler m_onLine;
    std::string m_line;
    bool m_overLong = false;
};
