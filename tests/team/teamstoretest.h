// The fixture of the team store tests: a program folder with the substance
// library, the test server, and reads of a store as its administrator.
#pragma once

#include <support/ttestprogramfolder.h>
#include <support/ttestserver.h>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>

class TTeamStoreTest : public ::testing::Test
{
protected:
    TTeamStoreTest();

    /// The first value of `sql` on `database`, read as the administrator.
    QVariant Value(const QString &database, const QString &sql) const;
    /// The first column of every row of `sql`.
    QStringList Column(const QString &database, const QString &sql) const;
    /// The names of the projects `plova-batch projects` lists, as `user`.
    QStringList ListedProjects(const QString &database, const QString &user, const QString &password) const;
    /// `name` and this test process's ID: users are server-wide.
    static QString UserName(const char *name);
    /// A new Firebird user UserName(name) granted the team role on
    /// `database`; answers the name.
    QString GrantedUser(const QString &database, const char *name, const QString &password) const;
    /// The user's settings choose `database` as `user`.
    static void UseInSettings(const QString &database, const QString &user);
    /// plova-batch create NAME with the first example substance and crop 1.
    TBatchResult Create(const QString &database, const QString &user, const QString &password,
                        const QString &name) const;

    TTestProgramFolder FFolder;
    TTestServer FServer;
};
