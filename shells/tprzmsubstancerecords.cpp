/*
 * Splits a file of fixed-size records and looks up their fields by name. The field table gives
 * only widths; BuildLayout turns it into names and offsets once, and Value cuts the wanted piece
 * out of the raw record on each call. The widths must add up to cRecordSize, as they do now (760),
 * or fields and records no longer match.
 */
#include "tprzmsubstancerecords.h"

#include <QFile>

namespace {

// One entry stands for Chemicals x Days fields of the same width: kddays with 3 and 5 gives 15
// fields, 75 characters in all.
struct TFieldGroup
{
    const char *Name;
    int Width;
    int Chemicals; // 1 for a single field, else one field per chemical
    int Days;      // 1, or five day classes per chemical
};

// In file order; the offsets follow from the widths.
// clang-format off
constexpr TFieldGroup cGroups[] = {
    {"subcode", 20, 1, 1}, {"pstnam1", 20, 1, 1},  {"icheck1", 1, 1, 1},  {"icheck2", 1, 1, 1},
    {"icheck3", 1, 1, 1},  {"icombo3", 1, 1, 1},   {"icheck5", 1, 1, 1},  {"iqfac", 1, 1, 1},
    {"kdtyp1", 1, 1, 1},   {"apptyp1", 1, 1, 1},   {"apprel1", 1, 1, 1},  {"dknum1", 3, 1, 1},
    {"napp1", 2, 1, 1},    {"kdsp1", 10, 1, 1},    {"drate1a1", 7, 1, 1}, {"frndcf1", 7, 1, 1},
    {"drate1c1", 7, 1, 1}, {"drate2a1", 7, 1, 1},  {"fextrc1", 7, 1, 1},  {"pldkrt1", 7, 1, 1},
    {"prtrn12", 7, 1, 1},  {"q10fac1", 7, 1, 1},   {"qbase1", 7, 1, 1},   {"pstnam2", 20, 1, 1},
    {"kdtyp2", 1, 1, 1},   {"apptyp2", 1, 1, 1},   {"apprel2", 1, 1, 1},  {"dknum2", 3, 1, 1},
    {"napp2", 2, 1, 1},    {"kdsp2", 10, 1, 1},    {"drate1a2", 7, 1, 1}, {"frndcf2", 7, 1, 1},
    {"drate1c2", 7, 1, 1}, {"drate2a2", 7, 1, 1},  {"dtr121a", 7, 1, 1},  {"dtr121b", 7, 1, 1},
    {"dtr121c", 7, 1, 1},  {"dtr122a", 7, 1, 1},   {"fextrc2", 7, 1, 1},  {"pldkrt2", 7, 1, 1},
    {"prtrn13", 7, 1, 1},  {"q10fac2", 7, 1, 1},   {"qbase2", 7, 1, 1},   {"pstnam3", 20, 1, 1},
    {"kdtyp3", 1, 1, 1},   {"apptyp3", 1, 1, 1},   {"apprel3", 1, 1, 1},  {"dknum3", 3, 1, 1},
    {"napp3", 2, 1, 1},    {"kdsp3", 10, 1, 1},    {"drate1a3", 7, 1, 1}, {"frndcf3", 7, 1, 1},
    {"drate1c3", 7, 1, 1}, {"drate2a3", 7, 1, 1},  {"dtr131a", 7, 1, 1},  {"dtr131b", 7, 1, 1},
    {"dtr131c", 7, 1, 1},  {"dtr132a", 7, 1, 1},   {"dtr231a", 7, 1, 1},  {"dtr231b", 7, 1, 1},
    {"dtr231c", 7, 1, 1},  {"dtr232a", 7, 1, 1},   {"fextrc3", 7, 1, 1},  {"pldkrt3", 7, 1, 1},
    {"prtrn23", 7, 1, 1},  {"q10fac3", 7, 1, 1},   {"qbase3", 7, 1, 1},   {"iqfac_", 1, 1, 1},
    {"mseff", 7, 3, 1},    {"mslab", 7, 3, 1},     {"solub", 10, 3, 1},   {"mwght", 7, 3, 1},
    {"uptkf", 7, 3, 1},    {"vp", 10, 3, 1},       {"iset1", 1, 1, 1},    {"iset2", 1, 1, 1},
    {"iset3", 1, 1, 1},    {"icheck6", 1, 1, 1},   {"kddays", 5, 3, 5},   {"kdfac", 5, 3, 5},
    {"enpy", 8, 3, 1},     {"dair", 8, 3, 1},
};
// clang-format on

QVector<TPRZMSubstanceRecords::TField> BuildLayout()
{
    QVector<TPRZMSubstanceRecords::TField> layout;
    int offset = 0;
    for (const TFieldGroup &group : cGroups) {
        // The day runs fastest. kddays1_1 starts at offset 562, kddays1_2 at 567 and kddays2_1 at
        // 587, after the five days of the first chemical.
        for (int chemical = 1; chemical <= group.Chemicals; ++chemical) {
            for (int day = 1; day <= group.Days; ++day) {
                QString name = QString::fromLatin1(group.Name);
                if (group.Chemicals > 1)
                    name += QString::number(chemical);
                if (group.Days > 1)
                    name += QLatin1Char('_') + QString::number(day);
                layout.append({name, offset, group.Width});
                offset += group.Width;
            }
        }
    }
    return layout;
}

} // namespace

const QVector<TPRZMSubstanceRecords::TField> &TPRZMSubstanceRecords::Layout()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const QVector<TField> layout = BuildLayout();
    return layout;
}

bool TPRZMSubstanceRecords::Load(const QString &fileName)
{
    FRecords.clear();
    FTrailingBytes = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Takes whole records only. A file of 1600 bytes gives two records, and the other 80 bytes are
    // just counted as trailing.
    for (int start = 0; start + cRecordSize <= bytes.size(); start += cRecordSize)
        FRecords.append(bytes.mid(start, cRecordSize));
    FTrailingBytes = bytes.size() % cRecordSize;
    return true;
}

QString TPRZMSubstanceRecords::Value(int record, const QString &field) const
{
    // The first match wins, so names must be unique; iqfac and iqfac_ differ for that reason. The
    // record index must lie within 0 to Count() - 1, as at() doesn't tolerate others.
    for (const TField &candidate : Layout()) {
        if (candidate.Name == field)
            return QString::fromLatin1(FRecords.at(record).mid(candidate.Offset, candidate.Width)).trimmed();
    }
    return QString();
}
