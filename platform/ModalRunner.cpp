/*
 * Runs dialogs through one shared, replaceable function; while that function is empty, as it is at
 * first, the dialog's own exec() runs.
 */
#include "platform/ModalRunner.h"

#include <QDialog>

namespace platform {

namespace {
ModalRunner& Current()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

int RunModal(QDialog& dialog)
{
    if (Current())
        return Current()(dialog);
    return dialog.exec();
}

ModalRunner SetModalRunner(ModalRunner runner)
{
    ModalRunner previous = std::move(Current());
    Current() = std::move(runner);
    return previous;
}

} // namespace platform
