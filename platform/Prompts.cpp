#include "platform/Prompts.h"

#include "platform/QtPrompts.h"

#include <QRegularExpression>

namespace platform {

namespace {

std::unique_ptr<IPrompts>& Current()
{
    static std::unique_ptr<IPrompts> prompts = std::make_unique<QtPrompts>();
    return prompts;
}

} // namespace

IPrompts& Prompts()
{
    return *Current();
}

std::unique_ptr<IPrompts> SetPrompts(std::unique_ptr<IPrompts> prompts)
{
    std::unique_ptr<IPrompts> previous = std::move(Current());
    Current() = prompts ? std::move(prompts) : std::make_unique<QtPrompts>();
    return previous;
}

Answer MessageBox(const QString& text, const QString& caption, Buttons buttons, Icon icon)
{
    return Prompts().Message(text, caption, buttons, icon);
}

QString ConvertFilter(const QString& filter)
{
    // Fields alternate description and pattern; the trailing "||" only closes the list.
    const QStringList fields = filter.split('|');
    QStringList parts;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString description = fields[i].trimmed();
        QString patterns = fields[i + 1].trimmed();
        if (description.isEmpty() && patterns.isEmpty())
            break;
        patterns.replace(';', ' ');
        if (patterns.isEmpty() || description.contains('(' + patterns + ')'))
            parts << description;
        else if (description.contains(QRegularExpression(R"(\(\s*[*.?\w; ]*\))")))
            // The description names its pattern in its own words ("*.DATA;*.EGRID"); Qt reads
            // the last parenthesised group, so give it the real one.
            parts << description.left(description.lastIndexOf('(')).trimmed() + " (" + patterns + ')';
        else
            parts << description + " (" + patterns + ')';
    }
    if (parts.isEmpty() && !filter.isEmpty() && !filter.contains('|'))
        return filter;
    return parts.join(";;");
}

} // namespace platform
