/*
 * Checks the layer that stands between the program and its dialogs, so that other tests can run
 * without a user. Scripted prompts replace the real ones for the length of a scope, answer from
 * queues and record what was asked; a replaced modal runner does the same for whole dialogs. The
 * filter conversion and the include file prompt are checked on top of these.
 */
#include "platform/IncludeFilePrompt.h"
#include "platform/ModalRunner.h"
#include "platform/Prompts.h"
#include "platform/ScriptedPrompts.h"

#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

using namespace platform;

TEST(ConvertFilter, TurnsBarSeparatedFiltersIntoQtFilters)
{
    struct Case {
        const char* filter;
        const char* expected;
    };
    // The input is pairs of description and pattern split by bars. A pattern list already in the
    // description is not repeated, semicolons between patterns become spaces, and text without a
    // bar passes through unchanged.
    const Case cases[] = {
        {"Simulator Keyword File (*.inc)|*.inc|All files (*.*)|*.*||", "Simulator Keyword File (*.inc);;All files (*.*)"},
        {"TALVEN grid file (*.kqg)|*.kqg|", "TALVEN grid file (*.kqg)"},
        {"Decks|*.DATA;*.EGRID||", "Decks (*.DATA *.EGRID)"},
        {"Decks (*.DATA;*.EGRID)|*.DATA;*.EGRID||", "Decks (*.DATA *.EGRID)"},
        {"Icon Files (*.ico)|*.ico|All Files (*.*)|*.*||", "Icon Files (*.ico);;All Files (*.*)"},
        {"", ""},
        {"Text files (*.txt)", "Text files (*.txt)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertFilter(QString::fromUtf8(c.filter)).toStdString(), c.expected) << c.filter;
}

TEST(ScriptedPrompts, AnswersFromTheQueueThenAsAUserWhoClosesTheBox)
{
    ScopedScriptedPrompts prompts;
    prompts->QueueAnswer(Answer::Yes);
    EXPECT_EQ(MessageBox("first", "caption", Buttons::YesNo), Answer::Yes);
    // The queue is empty from here on, so the answer follows from the buttons: No for YesNo,
    // Cancel for OkCancel and Ok for a plain message.
    EXPECT_EQ(MessageBox("second", "", Buttons::YesNo), Answer::No);
    EXPECT_EQ(MessageBox("third", "", Buttons::OkCancel), Answer::Cancel);
    EXPECT_EQ(MessageBox("fourth"), Answer::Ok);
    EXPECT_EQ(prompts->Messages(), (QStringList{"first", "second", "third", "fourth"}));
    EXPECT_EQ(prompts->AskedPrompts()[0].caption, "caption");
    EXPECT_EQ(prompts->AskedPrompts()[0].buttons, Buttons::YesNo);
}

TEST(ScriptedPrompts, FileDialogsTakeQueuedPathsAndCancelWhenNoneIsLeft)
{
    ScopedScriptedPrompts prompts;
    prompts->QueuePath("/data/case.DATA");
    EXPECT_EQ(Prompts().OpenFile("Open", "Decks|*.DATA||", ""), "/data/case.DATA");
    // The only queued path was used by the open dialog, so this one is cancelled and gives an
    // empty path.
    EXPECT_TRUE(Prompts().SaveFile("Save", "Inc|*.inc||", "", "inc").isEmpty());
    QPrinter printer;
    EXPECT_FALSE(Prompts().PrinterSetup(printer));
    ASSERT_EQ(prompts->AskedPrompts().size(), 3u);
    EXPECT_EQ(prompts->AskedPrompts()[0].filter, "Decks|*.DATA||");
    EXPECT_EQ(prompts->AskedPrompts()[1].kind, "save");
}

TEST(ScriptedPrompts, ScopeEndPutsThePreviousPromptsBack)
{
    IPrompts* before = &Prompts();
    {
        ScopedScriptedPrompts prompts;
        EXPECT_NE(&Prompts(), before);
        {
            // Scopes nest: the inner one answers while it lives, then the outer one takes over
            // again, and the last to end restores the original object.
            ScopedScriptedPrompts inner;
            EXPECT_EQ(dynamic_cast<ScriptedPrompts*>(&Prompts()), &*inner);
        }
        EXPECT_EQ(dynamic_cast<ScriptedPrompts*>(&Prompts()), &*prompts);
    }
    EXPECT_EQ(&Prompts(), before);
}

TEST(ModalRunner, ReplacedRunnerAnswersInsteadOfTheDialogLoop)
{
    QDialog dialog;
    dialog.setWindowTitle("Probe");
    QString seen;
    // The lambda holds a reference to the local variable seen, so the previous runner has to be
    // put back before the test returns. The checks in between are EXPECT, which do not leave the
    // function early.
    ModalRunner previous = SetModalRunner([&seen](QDialog& shown) {
        seen = shown.windowTitle();
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
    EXPECT_EQ(seen, "Probe");
    SetModalRunner(std::move(previous));
}

TEST(IncludeFilePrompt, GivesTheChosenPathOrMinusOneAndAlwaysEmptiesTheOldPath)
{
    ScopedScriptedPrompts prompts;
    prompts->QueuePath("/tmp/out/swat");
    QString path = "old.inc";
    EXPECT_EQ(AskIncludeFileName(path), 0);
    EXPECT_EQ(path, "/tmp/out/swat");
    // No path is left in the queue, so this counts as a cancel, and the path from the first call
    // must not survive it.
    EXPECT_EQ(AskIncludeFileName(path), -1);
    EXPECT_TRUE(path.isEmpty());
    ASSERT_EQ(prompts->AskedPrompts().size(), 2u);
    EXPECT_EQ(prompts->AskedPrompts()[0].kind, "save");
    EXPECT_EQ(prompts->AskedPrompts()[0].filter, kIncludeFileFilter);
}
