// The library's own store: an SQLite file with the parents, metabolites,
// their attributes and the parent→metabolite links. Values arrive here
// already checked and in canonical form (TDravEditor).
#pragma once

#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class QSqlQuery;

class TDravStore
{
public:
    /// Opens the store file, creating it and its schema when it is missing
    /// (or empty).
    /// Throws EDravError when the file cannot be opened or is no store.
    explicit TDravStore(const QString &filePath);
    ~TDravStore();
    TDravStore(const TDravStore &) = delete;
    TDravStore &operator=(const TDravStore &) = delete;

    QString FilePath() const { return FFilePath; }

    std::optional<TDravSubstance> Substance(const QString &guid) const;
    /// GUIDs of one kind, ordered by code (letter case ignored), then GUID.
    QStringList Guids(TDravKind kind) const;
    /// GUIDs of every record with that code (letter case ignored), in that order.
    QStringList GuidsByCode(const QString &code) const;
    /// Inserts the record or replaces it with all its attributes.
    void SaveSubstance(const TDravSubstance &substance);
    /// Deletes the record and every link it takes part in.
    void DeleteSubstance(const QString &guid);

    /// Links from a parent in one compartment, in the order they were made.
    std::vector<TDravLink> Links(const QString &parentGuid, int compartment) const;
    /// Links from a parent in all compartments: soil first, then water.
    std::vector<TDravLink> LinksFrom(const QString &parentGuid) const;
    /// Links that form a metabolite, from any parent.
    std::vector<TDravLink> LinksTo(const QString &metaboliteGuid) const;
    std::optional<TDravLink> Link(const QString &parentGuid, const QString &metaboliteGuid,
                                  int compartment) const;
    /// Inserts the link or changes the fraction of the existing one.
    void SaveLink(const TDravLink &link);
    void DeleteLink(const TDravLink &link);

    /// Runs `work` in one transaction: committed when it returns, rolled back
    /// when it throws. Nested calls join the outermost transaction.
    void InTransaction(const std::function<void()> &work);

private:
    QSqlQuery Run(const QString &sql, const QVariantList &values = {}) const;
    std::vector<TDravLink> ReadLinks(const QString &sql, const QVariantList &values) const;
    void CreateSchema();

    QString FFilePath;
    QString FConnectionName;
    QSqlDatabase FDatabase;
    int FTransactionDepth = 0;
};
