// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

inline double Milliseconds(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The value that share of the times lie at or under (nearest rank).
inline double Percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(times.size()) + 0.999);
    return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

// The 95th percentile, the median and the slowest of the times, one figure a line.
inline void Report(const char* name, const std::vector<double>& times) {
    std::printf("%s-p95-ms %.2f\n", name, Percentile(times, 0.95));
    std::printf("%s-median-ms %.2f\n", name, Percentile(times, 0.5));
    std::printf("%s-slowest-ms %.2f\n", name, Percentile(times, 1.0));
}
