// The number conventions fixed for the whole run: "." decimals, "," thousands.
//
// They make the default QLocale and the C library's numeric locale use ".",
// so that code formatting through either gets "." whatever the desktop says.
// File and database writers must still format with QLocale::c() explicitly:
// the defaults are process-wide and a library may change them.
// Qt keeps no process-wide date or time format; the one reader that relies on
// the short date format (DayStrToDayNr) uses dd-mm-yyyy itself.
#pragma once

#include <QChar>
#include <QString>

class QDateTime;

/// The separators in force after SetRegionalSettings.
extern QChar orgDECIMALSEPARATOR;
extern QChar orgTHOUSANDSEPARATOR;

/// Installs the conventions and records their separators.
void SetRegionalSettings();
/// "." decimals and "," thousands, for the span of a file writer.
void setUKSetting();
/// Back to the recorded separators.
void setOriginalSetting();

/// `moment` in the short form of the user's locale (QLocale::system()), but
/// with all four digits of the year: "05.03.2014 09:30", not "05.03.14 09:30".
QString UserShortDateTime(const QDateTime &moment);
