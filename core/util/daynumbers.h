// The day-number calendar of application windows: 1 January 1999 is day 1,
// 1 January 2000 day 366. Text form "12-Sep" (English months, any locale).
#pragma once

#include <QDate>
#include <QString>

/// Days from 1 January 1999, that day counting as 1.
int DateToDayNr(const QDate &date);
/// DateToDayNr for a date in 1999 or 2000, otherwise 1.
int DateToDayNrHarvest(const QDate &date);

/// The text form of a day of 1999; throws EPlovaError outside 1 to 365.
QString DayNrToDayStr(int dayNr);
/// As DayNrToDayStr up to 365; above, a day of 2000 or later (366 is "1-Jan").
QString DayNrToDayStrHarvest(int dayNr);
/// The day number in 1999 of a text such as "12-sep" (month in any case);
/// throws EPlovaError for any other form or a day 1999 does not have.
int DayStrToDayNr(const QString &text);

/// Any date's day and month in the text form, "12-Sep".
QString DateToDayStr(const QDate &date);
/// "Jan" to "Dec" for 1 to 12, empty text otherwise.
QString MonthNrToStr(int month);
/// "1" to "12" for the month abbreviations in any case, empty text otherwise.
QString StrToMonthNr(const QString &text);

/// "05-Jan-1975-00:00".
QString FormatDate(const QDate &date);
