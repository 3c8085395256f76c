#include "tests/app/ShellFixture.h"

#include "kit/CommandRegistry.h"
#include "platform/AppSettings.h"

#include <QApplication>
#include <QDialog>

void ShellTest::SetUp()
{
    ASSERT_TRUE(m_settingsFolder.isValid());
    platform::UseSettingsFolder(m_settingsFolder.path());
    // A dialog that nobody answers is refused at once, never waited on.
    m_previousRunner = platform::SetModalRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    StartProgram();
}

void ShellTest::TearDown()
{
    StopProgram();
    platform::SetModalRunner(std::move(m_previousRunner));
}

void ShellTest::StartProgram(const QStringList& arguments)
{
    m_app = std::make_unique<CpondixApp>();
    ASSERT_TRUE(m_app->InitInstance(arguments));
    QApplication::processEvents();
}

void ShellTest::StopProgram()
{
    if (m_app)
        m_app->ExitInstance(0);
    m_app.reset();
}

bool ShellTest::Run(int id)
{
    const bool ran = Frame().Commands().Execute(id);
    QApplication::processEvents();
    return ran;
}

CpondixDoc* ShellTest::OpenPage(int plotType, const QString& title)
{
    auto document = std::make_unique<CpondixDoc>();
    document->m_plotType = plotType;
    CpondixDoc* fields = document.get();
    // The kind is set before the window opens, as if the page were built before its tab shows.
    Frame().OpenPlotWindow(std::move(document), title);
    QApplication::processEvents();
    return fields;
}

void ShellTest::AnswerDialogsWith(platform::ModalRunner runner)
{
    platform::SetModalRunner(std::move(runner));
}
