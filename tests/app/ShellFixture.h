#pragma once

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CpondixApp.h"
#include "pages/CpondixDoc.h"
#include "platform/ModalRunner.h"
#include "platform/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A started program on the offscreen platform: settings in a temporary folder, prompts and
// modal dialogs answered by the test.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void StartProgram(const QStringList& arguments = {"pondix"});
    void StopProgram();
    CMainFrame& Frame() const { return *m_app->GetMainWnd(); }
    bool Run(int id);
    // A plot window whose document shows the given plot kind; the document stays the
    // window's, the pointer is for the test to change its fields.
    CpondixDoc* OpenPage(int plotType, const QString& title = "page");
    // Runs one modal dialog through the given function instead of its loop.
    void AnswerDialogsWith(platform::ModalRunner runner);

    QTemporaryDir m_settingsFolder;
    platform::ScopedScriptedPrompts m_prompts;
    std::unique_ptr<CpondixApp> m_app;
    platform::ModalRunner m_previousRunner;
};
