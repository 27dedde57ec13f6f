// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartReport.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;

// Long enough for the layout of ten million titles.
constexpr auto SettleTime = 1500ms;

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The children paint after the window, in the same pass: report once it is over.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, &FirstPaint::report, Qt::QueuedConnection);
        return false;
    }

private:
    // The time and the pages first touched (minor page faults) at once; the memory once the
    // window has done what the start left for later, such as laying out the rest of a long list.
    void report() {
        if (reported_)
            return;
        reported_ = true;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("first-note-shown %lld\nminor-faults %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    usage.ru_minflt);
        QTimer::singleShot(SettleTime, this, [] {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            std::printf("peak-memory-kb %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    bool reported_ = false;
};

} // namespace

void ReportFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaint(&window));
}
