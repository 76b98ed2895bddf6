// plova-batch as a child process on the temp program folder of one test,
// with its own home for the user's settings.
#pragma once

#include <support/tscriptedmessages.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

/// An example project that can be exported.
inline const QString cProject = QStringLiteral("Example_PomeFruit");

struct TResult
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

/// Every file below `folder` by its relative path, with its bytes.
QMap<QString, QByteArray> FilesBelow(const QString &folder);

class TBatchToolTest : public ::testing::Test
{
protected:
    /// The folder with the substance library and the MACRO and PRZM shells
    /// (so that their input is offered).
    TBatchToolTest();
    ~TBatchToolTest() override;

    /// The tool on the folder, with its projects directory. With `escaped`
    /// each argument's backslash escapes (\\xHH) become bytes, so that an
    /// argument can be bytes that are not UTF-8.
    TResult Run(const QStringList &arguments, bool escaped = false) const;
    /// The child's environment: its own home for the user's settings.
    QProcessEnvironment Environment() const;
    /// The tool's arguments for the folder and its projects directory, then `arguments`.
    QStringList Arguments(const QStringList &arguments) const;
    /// With --json; expects exit 0 and a JSON document.
    QJsonDocument Json(const QStringList &arguments) const;

    QString Projects() const { return FFolder.File(QStringLiteral("projects")); }
    QString ProjectDir() const { return Projects() + QLatin1Char('/') + cProject; }

    /// Every row of the tables the program writes and every file of the
    /// projects directory: equal dumps mean an unchanged store.
    QStringList StoreDump() const;

    /// The program's start in this process, after the child has let go of the database.
    void StartInProcess();
    void StopInProcess();

    TTestProgramFolder FFolder;
    TScriptedMessages::TGuard FMessages;
};
