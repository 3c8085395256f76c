#pragma once

#include <QString>

namespace platform {

// The filter every keyword-file export offers.
inline constexpr const char* kIncludeFileFilter = "Simulator Keyword File (*.inc)|*.inc|All files (*.*)|*.*||";

// Asks where to write an include file: a save dialog with no default extension and no initial
// name, which asks before overwriting. Empties `path`, then fills it with the chosen path; gives 0
// with a path and -1 when the user cancelled. A name typed without an extension keeps none.
int AskIncludeFileName(QString& path, const QString& filter = QString::fromUtf8(kIncludeFileFilter));

} // namespace platform
