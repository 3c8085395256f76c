/*
 * Keeps one entry per command id with a handler, an update rule, the last enabled and checked
 * state and a QAction made on demand. Update runs the rule and copies its result into the state
 * and the action; the idle timer, a deferred pass after changes, and State, Execute and Action all
 * lead to it. A triggered action and a direct call both go through Execute, which refreshes the
 * state before it runs the handler.
 */
#include "kit/CommandRegistry.h"

#include <QAction>
#include <QTimer>

namespace kit {

namespace {
// The idle processing of update rules: often enough that a state change shows at once to a
// user, rarely enough to cost nothing.
constexpr int kIdleIntervalMs = 200;
} // namespace

CommandRegistry::CommandRegistry(QObject* parent)
    : QObject(parent), m_idleTimer(new QTimer(this)), m_pendingUpdate(new QTimer(this))
{
    m_idleTimer->setInterval(kIdleIntervalMs);
    connect(m_idleTimer, &QTimer::timeout, this, &CommandRegistry::UpdateAll);
    m_idleTimer->start();
    // Single shot at interval 0 fires once when control returns to the event loop, so ten Register
    // calls in a row cost one pass.
    m_pendingUpdate->setSingleShot(true);
    m_pendingUpdate->setInterval(0);
    connect(m_pendingUpdate, &QTimer::timeout, this, &CommandRegistry::UpdateAll);
}

CommandRegistry::~CommandRegistry() = default;

CommandRegistry::Entry& CommandRegistry::EntryFor(int id)
{
    // An unknown id gets an empty entry here, so State and Action also add ids.
    return m_commands[id];
}

void CommandRegistry::Register(int id, ExecuteFn execute, UpdateFn update)
{
    Entry& entry = EntryFor(id);
    entry.execute = std::move(execute);
    // An empty rule leaves one set earlier by SetUpdate in place.
    if (update)
        entry.update = std::move(update);
    RequestUpdate();
}

void CommandRegistry::SetUpdate(int id, UpdateFn update)
{
    EntryFor(id).update = std::move(update);
    RequestUpdate();
}

void CommandRegistry::Unregister(int id)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end())
        return;
    // The entry stays because its action may still be in use; a later Register brings the same
    // action back to life.
    it->second.execute = {};
    it->second.update = {};
    RequestUpdate();
}

bool CommandRegistry::HasHandler(int id) const
{
    auto it = m_commands.find(id);
    return it != m_commands.end() && static_cast<bool>(it->second.execute);
}

std::vector<int> CommandRegistry::RegisteredIds() const
{
    std::vector<int> ids;
    for (const auto& [id, entry] : m_commands)
        if (entry.execute)
            ids.push_back(id);
    return ids;
}

void CommandRegistry::Update(int id, Entry& entry)
{
    // Starts from the last checked state, so a rule that leaves the check alone keeps it.
    CommandUI ui(id, static_cast<bool>(entry.execute), entry.state.checked);
    if (entry.update)
        entry.update(ui);
    entry.state.enabled = ui.IsEnabled();
    entry.state.checked = ui.IsChecked();
    if (entry.action) {
        if (ui.CheckTouched() && !entry.action->isCheckable())
            entry.action->setCheckable(true);
        entry.action->setEnabled(entry.state.enabled);
        // setChecked emits toggled, not triggered, so this does not run the command again.
        if (entry.action->isCheckable())
            entry.action->setChecked(entry.state.checked);
    }
}

CommandState CommandRegistry::State(int id)
{
    Entry& entry = EntryFor(id);
    Update(id, entry);
    return entry.state;
}

bool CommandRegistry::Execute(int id)
{
    auto it = m_commands.find(id);
    if (it == m_commands.end() || !it->second.execute)
        return false;
    // The stored state may date from the last idle pass, so the rule decides afresh.
    Update(id, it->second);
    if (!it->second.state.enabled)
        return false;
    // A copy: the handler may re-register or unregister its own command.
    ExecuteFn execute = it->second.execute;
    execute();
    emit executed(id);
    RequestUpdate();
    return true;
}

void CommandRegistry::UpdateAll()
{
    for (auto& [id, entry] : m_commands)
        Update(id, entry);
}

void CommandRegistry::RequestUpdate()
{
    if (!m_pendingUpdate->isActive())
        m_pendingUpdate->start();
}

QAction* CommandRegistry::Action(int id)
{
    Entry& entry = EntryFor(id);
    if (!entry.action) {
        entry.action = new QAction(this);
        entry.action->setData(id);
        // The action's own toggle is undone by the update rule that runs after the command.
        connect(entry.action, &QAction::triggered, this, [this, id] { Execute(id); });
        Update(id, entry);
    }
    return entry.action;
}

} // namespace kit
