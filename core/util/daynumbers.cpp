/*
 * Converts between dates, day numbers and short day texts, counting from cDayOne. Reading a text
 * goes by way of a full date: the month name becomes a number, 1999 is appended and ReadShortDate
 * validates the whole. Writing adds days to cDayOne and formats day and month only, so a day
 * number of 2000 loses its year. Unknown months give empty text, which the reading path turns into
 * an error.
 */
#include "daynumbers.h"

#include <util/eplovaerror.h>

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace {

const QDate cDayOne(1999, 1, 1);

const std::array<const char *, 12> cMonths
    = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsDigits(const QString &text, int minLength, int maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    // Only ASCII digits pass, so signs, blanks and digits of other scripts are refused before
    // toInt sees them.
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Reads a date in the program's short date format, dd-mm-yyyy; the day and
// month may also have one digit.
QDate ReadShortDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() == 3 && IsDigits(parts[0], 1, 2) && IsDigits(parts[1], 1, 2)
        && IsDigits(parts[2], 4, 4)) {
        const QDate date(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
        // QDate does not roll over: 31-2-1999 is invalid and does not become a day in March.
        if (date.isValid())
            return date;
    }
    throw EPlovaError(QCoreApplication::translate("daynumbers", "'%1' is not a valid date").arg(text));
}

} // namespace

int DateToDayNr(const QDate &date)
{
    // The count is signed: 31 December 1998 gives -1 + 1 = 0, and earlier dates are negative.
    return static_cast<int>(cDayOne.daysTo(date)) + 1;
}

int DateToDayNrHarvest(const QDate &date)
{
    return date.year() == 1999 || date.year() == 2000 ? DateToDayNr(date) : 1;
}

QString DayNrToDayStr(int dayNr)
{
    // 1999 is no leap year, so day 365 is 31 December.
    if (dayNr < 1 || dayNr > 365)
        throw EPlovaError(
            QCoreApplication::translate("daynumbers", "Invalid daynumber. Should be between 1 and 365"));
    return DateToDayStr(cDayOne.addDays(dayNr - 1));
}

QString DayNrToDayStrHarvest(int dayNr)
{
    // Numbers below 1 also take this branch and are refused there. Above 365 the count runs on
    // into 2000, a leap year: 425 gives "29-Feb".
    if (dayNr <= 365)
        return DayNrToDayStr(dayNr);
    return DateToDayStr(cDayOne.addDays(dayNr - 1));
}

int DayStrToDayNr(const QString &text)
{
    const int dash = text.indexOf(QLatin1Char('-'));
    QString monthText;
    // "12-sep" has 6 characters with the dash at 2, and 6 - 2 - 1 = 3 letters remain for the
    // month. Any other shape leaves monthText empty.
    if ((text.size() == 5 || text.size() == 6) && dash >= 0 && text.size() - dash - 1 == 3)
        monthText = text.mid(dash + 1);
    const QString dayPart = dash < 0 ? QString() : text.left(dash + 1);
    try {
        // dayPart still ends in its dash, so "12-sep" becomes "12-9-1999". With no month found it
        // becomes "12--1999", whose empty middle part makes ReadShortDate throw.
        return DateToDayNr(ReadShortDate(dayPart + StrToMonthNr(monthText) + QStringLiteral("-1999")));
    } catch (const EPlovaError &error) {
        throw EPlovaError(error.Message()
                          + QStringLiteral("\nInvalid date. Use format dd-mmm (e.g. 12-sep)"));
    }
}

QString DateToDayStr(const QDate &date)
{
    return QString::number(date.day()) + QLatin1Char('-') + MonthNrToStr(date.month());
}

QString MonthNrToStr(int month)
{
    if (month < 1 || month > 12)
        return {};
    return QLatin1String(cMonths[month - 1]);
}

QString StrToMonthNr(const QString &text)
{
    for (int month = 1; month <= 12; ++month) {
        if (text.compare(QLatin1String(cMonths[month - 1]), Qt::CaseInsensitive) == 0)
            return QString::number(month);
    }
    return {};
}

QString FormatDate(const QDate &date)
{
    // The zero padding keeps day and year at fixed width, which the date column of the project
    // list relies on.
    return QStringLiteral("%1-%2-%3-00:00")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(MonthNrToStr(date.month()))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}
