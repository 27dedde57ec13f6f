// SPDX-License-Identifier: GPL-3.0-or-later
#include "CutShortExit.h"

#include "TextCodec.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// Made before the fault: a signal handler may only write what is ready.
char said[512];
std::size_t saidSize = 0;

// Keeps to write and _exit, which a signal handler may call; _exit runs no destructors or exit
// handlers.
void SayAndExit(int) {
    (void)!::write(STDERR_FILENO, said, saidSize);
    ::_exit(2);
}

} // namespace

CutShortExit::CutShortExit(const std::string& file) {
    const std::string text =
        "jotwell: " +
        FromQt(QCoreApplication::translate("CutShortExit",
                                           "%1 was cut short by another program while it was read.")
                   .arg(ToQt(file))) +
        "\n";
    // A longer text is cut at 512 bytes; no NUL is needed, as write is given the size.
    saidSize = std::min(text.size(), sizeof said);
    std::memcpy(said, text.data(), saidSize);
    // Installed only after the text is ready, since the handler may run from then on.
    struct sigaction action {};
    action.sa_handler = SayAndExit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previous_);
}

// Puts back the handling found at construction, so objects whose lives overlap must go in reverse
// order.
CutShortExit::~CutShortExit() {
    ::sigaction(SIGBUS, &previous_, nullptr);
}
