// The progress line on standard error.
#include "tools/mapbuilder/progress_line.h"

#include <algorithm>
#include <cstdio>

namespace mapbuilder_tool {

void ProgressLine::Show(const std::string& phase, int percent) {
    if (m_quiet) {
        return;
    }
    const std::string line = "mapbuilder: " + phase + " " + std::to_string(std::clamp(percent, 0, 100)) + "%";
    if (m_open && line == m_shown) {
        return;
    }
    // Blanks cover what is left of a longer line shown before.
    const std::size_t blanks = m_shown.size() > line.size() ? m_shown.size() - line.size() : 0;
    std::fprintf(stderr, "\r%s%s", line.c_str(), std::string(blanks, ' ').c_str());
    std::fflush(stderr);
    m_shown = line;
    m_open = true;
}

void ProgressLine::End() {
    if (m_open) {
        std::fputc('\n', stderr);
        std::fflush(stderr);
        m_open = false;
        m_shown.clear();
    }
}

}  // namespace mapbuilder_tool
