/*
 * Writes a PRZM substance as one fixed-width Latin-1 record. AsRecord passes the fields to
 * TRecordWriter, which pads each to its width and appends it without a separator. The order and
 * widths of the calls are therefore the record's layout, and changing one moves every later field.
 * Text that is too long is cut, but a number that is too long raises EPlovaError, since cutting it
 * would change its value.
 */
#include "tprzm_substance.h"

#include <util/eplovaerror.h>

#include <QLocale>

namespace {

// Appends blank-filled fields: text left-aligned, numbers right-aligned.
class TRecordWriter
{
public:
    explicit TRecordWriter(const QString &subcode)
        : FSubcode(subcode)
    {}

    void Text(const QString &text, int width)
    {
        // In a width of 5, "ABC" becomes "ABC" and two blanks.
        FRecord += text.left(width).toLatin1().leftJustified(width, ' ');
    }
    void Int(int value, int width) { Number(QByteArray::number(value), width); }
    /// printf's %<width>.<decimals>f.
    void Fixed(double value, int width, int decimals)
    {
        // The C locale gives "." and no group separators on any desktop: 12.5 with width 7 and two
        // decimals becomes two blanks and "12.50".
        Number(QLocale::c().toString(value, 'f', decimals).toLatin1(), width);
    }
    /// %10.4e of the record: four significant digits and an exponent of at
    /// least three digits, as in 5.000E-001.
    void Scientific(double value)
    {
        // 0.5 gives "5.000e-01"; the exponent digits "01" are filled to "001" and joined again as
        // "5.000E-001", exactly 10 characters. A negative value needs 11 and is refused by Number.
        const QString text = QLocale::c().toString(value, 'e', 3);
        const int e = text.indexOf(QLatin1Char('e'));
        const QString exponent = text.mid(e + 2).rightJustified(3, QLatin1Char('0'));
        Number((text.left(e) + QLatin1Char('E') + text.at(e + 1) + exponent).toLatin1(), 10);
    }

    const QByteArray &Record() const { return FRecord; }

private:
    void Number(const QByteArray &text, int width)
    {
        // 12345.67 takes 8 characters, so it does not fit a field of 7.
        if (text.size() > width)
            throw EPlovaError(QStringLiteral("PRZM substance record of %1: the value %2 does not fit "
                                             "its field of %3 characters")
                                  .arg(FSubcode, QString::fromLatin1(text))
                                  .arg(width));
        FRecord += text.rightJustified(width, ' ');
    }

    // Used only to name the substance in the error message.
    QString FSubcode;
    QByteArray FRecord;
};

} // namespace

QByteArray TPRZM_Substance::AsRecord() const
{
    TRecordWriter w(subcode);
    w.Text(subcode, 20);
    w.Text(pstname[0], 20);
    w.Int(icheck1, 1);
    w.Int(icheck2, 1);
    w.Int(icheck3, 1);
    w.Int(icombo3, 1);
    w.Int(icheck5, 1);
    w.Int(iqfac, 1);
    // The three chemical blocks differ only in the transfer fields between head and tail.
    const auto chemicalHead = [&](int c) {
        // A field of one character holds 0 to 9; 10 or a negative number raises the error.
        w.Int(kdtyp[c], 1);
        w.Int(apptyp[c], 1);
        w.Int(apprel[c], 1);
        w.Int(dknum[c], 3);
        w.Int(napp[c], 2);
        w.Scientific(kdsp[c]);
        w.Fixed(drate1a[c], 7, 2);
        w.Fixed(frndcf[c], 7, 2);
        w.Fixed(drate1c[c], 7, 2);
        w.Fixed(drate2a[c], 7, 2);
    };
    // The transfer fraction is a parameter because it is kept in three separate fields, not in an
    // array by chemical.
    const auto chemicalTail = [&](int c, double prtrn) {
        w.Fixed(fextrc[c], 7, 2);
        w.Fixed(pldkrt[c], 7, 2);
        w.Fixed(prtrn, 7, 2);
        w.Fixed(q10fac[c], 7, 2);
        w.Fixed(qbase[c], 7, 2);
    };
    // Head and tail take 46 and 35 characters, so the parent's block has 81; the next two add a
    // name and four or eight transfer fields, giving 129 and 157.
    chemicalHead(0);
    chemicalTail(0, prtrn12);
    w.Text(pstname[1], 20);
    chemicalHead(1);
    for (double transfer : {dtr121a, dtr121b, dtr121c, dtr122a})
        w.Fixed(transfer, 7, 2);
    chemicalTail(1, prtrn13);
    w.Text(pstname[2], 20);
    chemicalHead(2);
    // Both sources of the third chemical are written whatever the scheme: scheme 3 fills dtr131a,
    // scheme 4 dtr231a, and the unused one stays 0.
    for (double transfer : {dtr131a, dtr131b, dtr131c, dtr132a, dtr231a, dtr231b, dtr231c, dtr232a})
        w.Fixed(transfer, 7, 2);
    chemicalTail(2, prtrn23);
    // The record's second iqfac field repeats iqfac.
    w.Int(iqfac, 1);
    // From here the values are grouped by property, three chemicals at a time, no longer by
    // chemical.
    for (int c = 0; c < 3; ++c)
        w.Fixed(mseff[c], 7, 3);
    for (int c = 0; c < 3; ++c)
        w.Fixed(mslab[c], 7, 3);
    for (int c = 0; c < 3; ++c)
        w.Scientific(solub[c]);
    for (int c = 0; c < 3; ++c)
        w.Fixed(mwght[c], 7, 2);
    for (int c = 0; c < 3; ++c)
        w.Fixed(uptkf[c], 7, 3);
    for (int c = 0; c < 3; ++c)
        w.Scientific(vp[c]);
    w.Int(iset1, 1);
    w.Int(iset2, 1);
    w.Int(iset3, 1);
    w.Int(icheck6, 1);
    // All days come before the first factor; the two tables are not interleaved.
    for (const auto &days : kddays)
        for (int day : days)
            w.Int(day, 5);
    for (const auto &factors : kdfac)
        for (double factor : factors)
            w.Fixed(factor, 5, 2);
    for (int c = 0; c < 3; ++c)
        w.Fixed(enpy[c], 8, 3);
    for (int c = 0; c < 3; ++c)
        w.Fixed(dair[c], 8, 3);
    return w.Record();
}

QString TPRZM_Substance::AsString() const // NOLINT(bugprone-virtual-near-miss)
{
    // Each name is right-aligned to at least 20 characters and not cut; an empty name gives 20
    // blanks.
    return QStringLiteral("%1 - %2 - %3").arg(pstname[0], 20).arg(pstname[1], 20).arg(pstname[2], 20);
}
