/*
 * Gets the save path through the prompts in use, so scripted answers work here too.
 */
#include "platform/IncludeFilePrompt.h"

#include "platform/Prompts.h"

namespace platform {

int AskIncludeFileName(QString& path, const QString& filter)
{
    path = Prompts().SaveFile(QString(), filter, QString(), QString());
    return path.isEmpty() ? -1 : 0;
}

} // namespace platform
