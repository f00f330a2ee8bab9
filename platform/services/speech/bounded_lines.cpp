/*
 * Gathers a line's bytes across calls to Feed in m_line and hands them on at the line break, so
 * Finish must follow the last piece, or an unterminated last line is lost.
 */
#include "platform/services/speech/bounded_lines.h"

#include <cstring>

void CBoundedLines::Feed(const char* bytes, size_t size) {
    while (size > 0) {
        const char* newline = static_cast<const char*>(std::memchr(bytes, '\n', size));
        const size_t part = newline ? static_cast<size_t>(newline - bytes) : size;
        if (!m_overLong && m_line.size() + part <= m_longest + 1) {  // room for a carriage return
            m_line.append(bytes, part);
        } else {
            m_overLong = true;
            m_line.clear();
        }
        if (!newline) {
            return;
        }
        EndLine();
        bytes = newline + 1;
        size -= part + 1;
    }
}

void CBoundedLines::Finish() {
    if (m_overLong || !m_line.empty()) {
        EndLine();
    }
}

void CBoundedLines::EndLine() {
    if (!m_line.empty() && m_line.back() == '\r') {
        m_line.pop_back();
    }
    // With a limit of 256, a line of 257 bytes gets through Feed but is dropped here unless its
    // last byte was the carriage return just removed.
    if (!m_overLong && m_line.size() <= m_longest) {
        m_onLine(m_line);
    }
    m_line.clear();
    m_overLong = false;
}
