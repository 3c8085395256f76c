#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QTimer;

namespace kit {

// What an update handler may change of a command's look. It starts from the state shown last,
// so a handler that leaves the check mark alone keeps it.
class CommandUI {
public:
    CommandUI(int id, bool enabled, bool checked) : m_id(id), m_enabled(enabled), m_checked(checked) {}
    int GetID() const { return m_id; }
    void Enable(bool enabled = true) { m_enabled = enabled; }
    void SetCheck(bool checked) { m_checked = checked; m_checkTouched = true; }
    bool IsEnabled() const { return m_enabled; }
    bool IsChecked() const { return m_checked; }
    bool CheckTouched() const { return m_checkTouched; }

private:
    int m_id;
    bool m_enabled;
    bool m_checked;
    bool m_checkTouched = false;
};

struct CommandState {
    bool enabled = false;
    bool checked = false;
};

// Command id -> execute and update. Every user action goes through here: the ribbon, the
// menus, the accelerators and the tests. A command without a handler shows disabled and does
// nothing. Each id has one QAction that the widgets share, so enabling and checking it once
// shows everywhere.
class CommandRegistry : public QObject {
    Q_OBJECT
public:
    using ExecuteFn = std::function<void()>;
    using UpdateFn = std::function<void(CommandUI&)>;

    explicit CommandRegistry(QObject* parent = nullptr);
    ~CommandRegistry() override;

    void Register(int id, ExecuteFn execute, UpdateFn update = {});
    // An update rule without a handler of its own (the handler may come later or never).
    void SetUpdate(int id, UpdateFn update);
    void Unregister(int id);
    bool HasHandler(int id) const;
    std::vector<int> RegisteredIds() const;

    // Runs the update rule and then the handler; false when the command is disabled or has
    // no handler.
    bool Execute(int id);
    // Runs the update rule of one command and gives its state.
    CommandState State(int id);
    // Runs every update rule (what the idle processing does).
    void UpdateAll();
    // Asks for an update at the next turn of the event loop.
    void RequestUpdate();

    // The shared action of a command; text, icon and shortcuts are set by whoever shows it.
    QAction* Action(int id);

signals:
    void executed(int id);

private:
    struct Entry {
        ExecuteFn execute;
        UpdateFn update;
        CommandState state;
        QAction* action = nullptr;
    };

    Entry& EntryFor(int id);
    void Update(int id, Entry& entry);

    std::map<int, Entry> m_commands;
    QTimer* m_idleTimer;
    QTimer* m_pendingUpdate;
};

} // namespace kit
