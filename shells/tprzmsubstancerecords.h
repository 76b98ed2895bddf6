// PRZM's substance record file wpic/chmdat.dat: headerless 760-character
// records, one per substance, each a fixed sequence of blank-padded fields.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class TPRZMSubstanceRecords
{
public:
    static constexpr int cRecordSize = 760;

    struct TField
    {
        QString Name;
        int Offset;
        int Width;
    };

    /// Every field of a record in file order; arrays per chemical c and
    /// day k are named like mseff1 and kddays1_1.
    static const QVector<TField> &Layout();

    /// Reads the record file; false, with no records, when it cannot be read.
    bool Load(const QString &fileName);

    int Count() const { return FRecords.size(); }
    /// Characters after the last whole record (0 for a sound file).
    int TrailingBytes() const { return FTrailingBytes; }
    /// The field of a record, blanks at its ends removed; empty for an unknown field.
    QString Value(int record, const QString &field) const;

private:
    QVector<QByteArray> FRecords;
    int FTrailingBytes = 0;
};
