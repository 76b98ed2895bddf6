// The list text the library answers with: items separated by ";", an item
// that holds a blank, a control character, a ";" or a double quote enclosed
// in double quotes with inner double quotes doubled.
#pragma once

#include <QString>
#include <QStringList>

class TDravListText
{
public:
    static QString Join(const QStringList &items);
    static QString Quote(const QString &item);
};
