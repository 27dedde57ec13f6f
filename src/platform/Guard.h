// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"
#include "Errors.h"
#include "MessageText.h"
#include "TextCodec.h"

#include <QCoreApplication>

#include <exception>
#include <new>

class QWidget;

// Runs one event handler; a platform failure or running out of memory inside it ends the
// handler and shows the error box. Any other exception is a mistake in the program: it ends the
// handler too and goes to the fault box, so that it never ends the program. What the handler
// changed before the failure stays. Returns whether it ran to the end.
template <class Handler> bool Guard(Dialogs& dialogs, QWidget* parent, Handler&& handler) {
    try {
        handler();
        return true;
    } catch (const PlatformError& error) {
        dialogs.showError(parent, ErrorBoxMessage(error.message()),
                          MessageLines(error.detailLines()));
    } catch (const std::bad_alloc&) {
        dialogs.showError(parent, QCoreApplication::translate("Guard", "Out of memory."));
    } catch (const std::exception& error) {
        dialogs.showFault(parent, ToQt(ErrorBoxText(error.what())));
    } catch (...) {
        dialogs.showFault(parent,
                          QCoreApplication::translate("Guard", "An unexpected error occurred."));
    }
    return false;
}
