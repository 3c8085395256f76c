/*
 * Locates the flow program, asks it for its version and decides from a finished process and its
 * print file whether the run succeeded. The functions keep no state between calls and report
 * failure through empty results or a reason text. Folder lookups rest on FindFlowInFolder. After a
 * run, the path that FindPrintFile returns for the deck is what JudgeRun expects, and an empty
 * path counts as a failed run.
 */
#include "dialogs/SimulatorRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// How long a print file may seem older than the run's start: file times come from a coarse
// clock. A print file left by an earlier run is older by far more.
constexpr qint64 kClockSlackMs = 1000;
constexpr int kVersionQueryMs = 5000;

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

QString FindFlowInFolder(const QString& folder)
{
    // QDir takes an empty path as the working directory, so a flow lying there would be found by
    // accident.
    if (folder.isEmpty())
        return {};
    for (const QString& name : {QStringLiteral("flow"), QStringLiteral("bin/flow")}) {
        const QFileInfo program(QDir(folder).filePath(name));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return {};
}

std::vector<SimulatorVersion> ListVersionFolders(const QString& home, int lastYear)
{
    std::vector<SimulatorVersion> versions;
    if (home.isEmpty() || !QFileInfo(home).isDir())
        return versions;
    const QDir folder(home);
    // Names are probed, not listed, so the order is fixed and a folder such as 2014.10 is passed
    // over. With lastYear 2007 the 18 names from 2006.1 to 2007.9 are tried.
    for (int year = 2006; year <= lastYear; ++year)
        for (int minor = 1; minor <= 9; ++minor) {
            const QString name = QString("%1.%2").arg(year).arg(minor);
            const QString program = FindFlowInFolder(folder.filePath(name));
            if (!program.isEmpty())
                versions.push_back({name, program});
        }
    return versions;
}

QString FindDefaultFlow(const QString& home)
{
    const QString own = FindFlowInFolder(home);
    return own.isEmpty() ? QStandardPaths::findExecutable("flow") : own;
}

QString QueryFlowVersion(const QString& program)
{
    if (program.isEmpty())
        return {};
    QProcess process;
    // The version is found whichever of the two channels the program prints it on.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {"--version"});
    if (!process.waitForFinished(kVersionQueryMs)) {
        process.kill();
        // kill() does not wait for the end; waiting again lets the process go before its QProcess
        // is destroyed.
        process.waitForFinished(kVersionQueryMs);
        return {};
    }
    const QStringList words = QString::fromUtf8(process.readAll()).simplified().split(' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.back();
}

QString FindPrintFile(const QString& deckPath)
{
    const QFileInfo deck(deckPath);
    // Only the last suffix goes: CASE.V2.DATA looks for CASE.V2.PRT.
    const QString base = deck.completeBaseName();
    if (base.isEmpty())
        return {};
    const QString name = base + ".PRT";
    const QFileInfoList entries = deck.dir().entryInfoList(QDir::Files);
    for (const QFileInfo& entry : entries)
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return entry.absoluteFilePath();
    return {};
}

RunVerdict JudgeRun(bool normalExit, int exitCode, const QString& printFile, const QDateTime& started)
{
    if (!normalExit)
        return {false, Text("模拟器没有正常结束")};
    if (exitCode != 0)
        return {false, Text("模拟器退出，返回代码(%1)").arg(exitCode)};
    if (printFile.isEmpty())
        return {false, Text("本次计算没有留下PRT文件")};
    const QFileInfo info(printFile);
    if (info.lastModified() < started.addMSecs(-kClockSlackMs))
        return {false, Text("PRT文件 %1 早于本次计算").arg(printFile)};
    QFile file(printFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {false, Text("PRT文件 %1 无法打开").arg(printFile)};
    QTextStream in(&file);
    bool inSummary = false;
    // -1 means that no count was read, which must stay distinct from a count of 0.
    int errors = -1;
    static const QRegularExpression errorCount(R"(^\s*Errors\s+(\d+)\s*$)");
    for (QString line; in.readLineInto(&line);) {
        // "Error summary:" does not contain "Error:", so the heading passes this test.
        if (line.contains("Error:"))
            return {false, Text("PRT文件 %1 报告: %2").arg(printFile, line.trimmed())};
        if (line.startsWith("Error summary:")) {
            inSummary = true;
            continue;
        }
        // An Errors line counts only after the heading. The first one closes the summary, so
        // "Errors 2" makes errors 2, and a later summary replaces it.
        if (inSummary) {
            const QRegularExpressionMatch match = errorCount.match(line);
            if (match.hasMatch()) {
                errors = match.captured(1).toInt();
                inSummary = false;
            }
        }
    }
    if (errors < 0)
        return {false, Text("PRT文件 %1 没有错误汇总（Error summary）").arg(printFile)};
    if (errors > 0)
        return {false, Text("PRT文件 %1 记有 %2 个错误").arg(printFile).arg(errors)};
    return {true, {}};
}

QString ReportStepOf(const QString& line)
{
    // The total is optional: "Report step 7" gives "报告步 7".
    static const QRegularExpression step(R"(report step\s+(\d+(?:/\d+)?))", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = step.match(line);
    return match.hasMatch() ? Text("报告步 ") + match.captured(1) : QString();
}
