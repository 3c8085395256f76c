#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The simulator of this platform is OPM Flow. These helpers find its program, list its
// versions, and judge a finished run from the print file it leaves beside the deck.

// A version folder of a simulator home folder: its name ("2014.2") and its flow program.
struct SimulatorVersion {
    QString name;
    QString program;
};

// The flow program of a folder: folder/flow or folder/bin/flow, executable; empty when none.
QString FindFlowInFolder(const QString& folder);
// The version folders of a home folder, for every year from 2006 to lastYear and every minor
// number from 1 to 9 in that order, each holding a flow program.
std::vector<SimulatorVersion> ListVersionFolders(const QString& home, int lastYear);
// The flow program used when the home folder has no version folders: its own flow, else the one
// on the search path; empty when there is none.
QString FindDefaultFlow(const QString& home);
// The version a flow program prints for "--version" ("flow 2022.10" gives "2022.10"); empty
// when it does not answer in a few seconds.
QString QueryFlowVersion(const QString& program);

// The print file of a run: the deck's base name with ".PRT" in the output folder, whatever the
// letter case (flow upper-cases ASCII names); empty when there is none.
QString FindPrintFile(const QString& deckPath);

// The verdict on a finished run.
struct RunVerdict {
    bool success = false;
    QString reason; // why the run failed, naming the file where one was read
};
// A run succeeded only when it exited normally with code 0 and left a print file written
// after its start whose error summary counts no errors and which holds no "Error:" line.
RunVerdict JudgeRun(bool normalExit, int exitCode, const QString& printFile, const QDateTime& started);

// The report step in a line of the simulator's output ("Report step 3/120"); empty when the
// line names none.
QString ReportStepOf(const QString& line);
