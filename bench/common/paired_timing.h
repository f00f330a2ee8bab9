#pragma once
// What the benchmarks that time the engine query by query against a reference share: the time
// of one piece of work and the median of a run of times.
#include <algorithm>
#include <chrono>
#include <ratio>
#include <vector>

namespace bench {

// The time work takes, in units of Period (std::milli, std::micro).
template <class Period, class F>
double TimeOf(F&& work) {
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, Period>(std::chrono::steady_clock::now() - start).count();
}

// The median (the upper one of an even count); 0 for no values.
inline double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace bench
