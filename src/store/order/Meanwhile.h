// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <type_traits>

// Below this many notes a second thread costs more than it saves.
inline constexpr std::size_t WorthAThread = 20000;

// Starts job on a thread of its own when worthIt and a thread can be had; get() on the result
// waits for it, or runs it there and then.
template <class Job>
std::future<std::invoke_result_t<const Job&>> Meanwhile(const Job& job, bool worthIt = true) {
    if (worthIt) {
        try {
            return std::async(std::launch::async, job);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, job);
}
