#pragma once

#include <functional>

class QDialog;

namespace platform {

// Every modal dialog of the program runs through here. The default runs the dialog's own
// loop; a test puts in a function that looks at the dialog, works its controls and answers,
// so no test waits on a window.
using ModalRunner = std::function<int(QDialog&)>;

int RunModal(QDialog& dialog);
// Replaces the runner and gives back the previous one; an empty function restores exec().
ModalRunner SetModalRunner(ModalRunner runner);

} // namespace platform
