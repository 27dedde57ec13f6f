#pragma once

#include "Dialogs.h"
#include "Errors.h"
#include "TextCodec.h"

#include <exception>

class QWidget;

// Runs one event handler; a platform failure inside it ends the handler and shows the error
// box. What the handler changed before the failure stays. Returns whether it ran to the end.
template <class Handler> bool Guard(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const PlatformError& error) {
        dialogs.showError(parent, ToQt(ErrorBoxText(error.what())), ToQt(error.detail()));
    } catch (const std::exception& error) {
        dialogs.showError(parent, ToQt(ErrorBoxText(error.what())));
    }
    return false;
}
