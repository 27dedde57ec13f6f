#include "StartReport.h"

#include <QEvent>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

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
    void report() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        std::printf("first-note-shown %lld\npeak-memory-kb %ld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }
};

} // namespace

void ReportFirstPaint(QWidget& window) {
    window.installEventFilter(new FirstPaint(&window));
}
