#include "regionalsettings.h"

#include <QDateTime>
#include <QLocale>

#include <clocale>

QChar orgDECIMALSEPARATOR;
QChar orgTHOUSANDSEPARATOR;

namespace {

// The C locale's separators are "." and ",". Qt sets the C library's locale
// from the desktop at start, so printf and strtod need it set back as well.
void InstallCNumbers()
{
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace

void SetRegionalSettings()
{
    InstallCNumbers();
    const QLocale inForce;
    orgDECIMALSEPARATOR = inForce.decimalPoint().front();
    orgTHOUSANDSEPARATOR = inForce.groupSeparator().front();
}

void setUKSetting()
{
    InstallCNumbers();
}

void setOriginalSetting()
{
    // Qt sets separators only as part of a whole locale. The recorded ones
    // are those of the C conventions that SetRegionalSettings installed, so
    // going back to them means installing those conventions again.
    InstallCNumbers();
}

QString UserShortDateTime(const QDateTime &moment)
{
    const QLocale user = QLocale::system();
    QString format = user.dateTimeFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return user.toString(moment, format);
}
