/*
 * Supplies the column count and horizontal captions of a flat table from the caption list given at
 * construction, leaving vertical headers and other roles to Qt's defaults.
 */
#include "tgridmodel.h"

TGridModel::TGridModel(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , FHeaders(headers)
{}

int TGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FHeaders.size());
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FHeaders.size())
        return FHeaders.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
