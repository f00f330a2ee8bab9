#pragma once
// How long the library took for each frame the host asked for, summed up as the mean, the 95th
// percentile and the longest, and the frame rate the mean allows.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace appbench {

struct SFrameSummary {
    double meanMs = 0;
    double p95Ms = 0;
    double longestMs = 0;
    double framesPerSecond = 0;
    size_t frames = 0;
};

class CFrameTimes {
public:
    void Add(std::chrono::steady_clock::duration frame) {
        m_ms.push_back(std::chrono::duration<double, std::milli>(frame).count());
    }
    size_t Count() const { return m_ms.size(); }

    SFrameSummary Summary() const {
        SFrameSummary summary;
        if (m_ms.empty()) {
            return summary;
        }
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double ms : sorted) {
            sum += ms;
        }
        summary.frames = sorted.size();
        summary.meanMs = sum / static_cast<double>(sorted.size());
        const auto p95 = static_cast<size_t>(std::ceil(0.95 * static_cast<double>(sorted.size())));
        summary.p95Ms = sorted[std::min(sorted.size(), std::max<size_t>(p95, 1)) - 1];
        summary.longestMs = sorted.back();
        summary.framesPerSecond = summary.meanMs > 0 ? 1000.0 / summary.meanMs : 0;
        return summary;
    }

private:
    std::vector<double> m_ms;
};

}  // namespace appbench
