/*
 * Exercises a registry that maps integer ids to a handler and an optional update rule. The rule
 * fills in a CommandUI with the enabled and checked state; Execute needs a handler and a rule that
 * does not disable it. Action hands out one shared QAction per id, which runs the command when
 * triggered and takes its check mark from the rule.
 */
#include "kit/CommandRegistry.h"

#include <QAction>

#include <gtest/gtest.h>

using kit::CommandRegistry;
using kit::CommandUI;

TEST(CommandRegistry, CommandWithoutHandlerIsDisabledAndDoesNothing)
{
    CommandRegistry registry;
    EXPECT_FALSE(registry.HasHandler(1));
    EXPECT_FALSE(registry.State(1).enabled);
    EXPECT_FALSE(registry.Execute(1));
    EXPECT_FALSE(registry.Action(1)->isEnabled());
    // An update rule alone does not make a handler.
    registry.SetUpdate(1, [](CommandUI& ui) { ui.SetCheck(true); });
    EXPECT_FALSE(registry.Execute(1));
    EXPECT_FALSE(registry.State(1).enabled);
}

TEST(CommandRegistry, HandlerRunsUnlessItsUpdateRuleDisablesIt)
{
    CommandRegistry registry;
    int runs = 0;
    bool allowed = true;
    registry.Register(7, [&runs] { ++runs; }, [&allowed](CommandUI& ui) { ui.Enable(allowed); });
    EXPECT_TRUE(registry.Execute(7));
    // The rule reads this variable by reference and is asked again by Execute, so no UpdateAll is
    // needed in between.
    allowed = false;
    EXPECT_FALSE(registry.Execute(7));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(registry.State(7).enabled);
    registry.Unregister(7);
    // Allowed again, so the refusal below can only come from the missing handler.
    allowed = true;
    EXPECT_FALSE(registry.Execute(7));
}

TEST(CommandRegistry, CheckMarkKeepsItsLastStateWhenTheRuleLeavesItAlone)
{
    CommandRegistry registry;
    int source = 1; // 1 checked, 0 unchecked, -1 nothing to show
    registry.Register(3, [] {}, [&source](CommandUI& ui) {
        if (source >= 0)
            ui.SetCheck(source == 1);
    });
    EXPECT_TRUE(registry.State(3).checked);
    // The rule now sets nothing, so the mark from the previous call has to survive, first as
    // checked and later as unchecked.
    source = -1;
    EXPECT_TRUE(registry.State(3).checked);
    source = 0;
    EXPECT_FALSE(registry.State(3).checked);
    source = -1;
    EXPECT_FALSE(registry.State(3).checked);
}

TEST(CommandRegistry, TriggeringTheSharedActionRunsTheCommandAndShowsTheRulesCheck)
{
    CommandRegistry registry;
    bool flag = false;
    registry.Register(5, [&flag] { flag = !flag; }, [&flag](CommandUI& ui) { ui.SetCheck(flag); });
    QAction* action = registry.Action(5);
    EXPECT_EQ(action, registry.Action(5));
    EXPECT_TRUE(action->isCheckable());
    int executed = 0;
    QObject::connect(&registry, &CommandRegistry::executed, [&executed](int id) { executed = id; });
    action->trigger();
    EXPECT_TRUE(flag);
    EXPECT_EQ(executed, 5);
    // Triggering a checkable QAction flips its own mark; UpdateAll sets it from the rule, which
    // reads flag.
    registry.UpdateAll();
    EXPECT_TRUE(action->isChecked());
    action->trigger();
    registry.UpdateAll();
    EXPECT_FALSE(action->isChecked());
}

TEST(CommandRegistry, HandlerMayReplaceItselfWhileRunning)
{
    CommandRegistry registry;
    int second = 0;
    // The handler replaces itself during its own call, so the registry must not destroy the
    // function that is still running. The first Execute only swaps the handler; the second one
    // counts.
    registry.Register(9, [&] { registry.Register(9, [&second] { ++second; }); });
    EXPECT_TRUE(registry.Execute(9));
    EXPECT_TRUE(registry.Execute(9));
    EXPECT_EQ(second, 1);
}
