// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <functional>
#include <utility>

// Calls call(arguments...) again for as long as it fails (a negative result) with EINTR, a signal
// arriving before anything was done; returns its first other result, with errno as that call
// left it for the error to tell. A short read or write is a result like any other: the caller
// goes on from where it got to.
template <class Call, class... Arguments>
auto RetryOnInterrupt(Call&& call, Arguments&&... arguments) {
    for (;;) {
        const auto result = std::invoke(call, arguments...);
        if (!(result < 0 && errno == EINTR))
            return result;
    }
}
