#pragma once
// The progress of a long import as one line on standard error, "mapbuilder: PHASE NN%", rewritten
// in place with a carriage return and ended with a newline when the work ends or fails.
#include <string>

namespace mapbuilder_tool {

class ProgressLine {
public:
    explicit ProgressLine(bool quiet) : m_quiet(quiet) {}
    ~ProgressLine() { End(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Shows phase at percent (0-100), rewriting the line only when either changed.
    void Show(const std::string& phase, int percent);
    // Ends a shown line with a newline, so that what follows starts on a line of its own.
    void End();

private:
    bool m_quiet;
    bool m_open = false;
    std::string m_shown;
};

}  // namespace mapbuilder_tool
