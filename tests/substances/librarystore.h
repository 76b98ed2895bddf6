// Edits of the substance library's store behind the library's back, as a
// store edited by another program may hold them.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <stdexcept>

/// Runs `sql` with `values` on the store DRAV/drav.sqlite of the program folder `folder`.
inline void EditLibraryStore(const QString &folder, const QString &sql, const QVariantList &values = {})
{
    const QString connection = QStringLiteral("test-library-store");
    {
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        store.setDatabaseName(folder + QStringLiteral("DRAV/drav.sqlite"));
        if (!store.open())
            throw std::runtime_error(store.lastError().text().toStdString());
        QSqlQuery query(store);
        query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
    }
    QSqlDatabase::removeDatabase(connection);
}

/// Links `metaboliteGuid` as a soil metabolite of `parentGuid`, unchecked.
inline void AddSoilLinkInStore(const QString &folder, const QString &parentGuid,
                               const QString &metaboliteGuid)
{
    EditLibraryStore(folder,
                     QStringLiteral("INSERT INTO MetaboliteLink (ParentGUID, MetaboliteGUID, CompartmentID, "
                                    "FRAPRTDAU) VALUES (?, ?, 1, '0.1')"),
                     {parentGuid, metaboliteGuid});
}
