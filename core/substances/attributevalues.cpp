/*
 * Turns attribute text into numbers: the text is trimmed and converted in the C locale, and a
 * failed conversion goes to one shared throw helper. Its message names the attribute, the
 * substance code from the same list and the text as stored, blanks included.
 */
#include "attributevalues.h"

#include <drav_units/tdravattributelist.h>
#include <util/eplovaerror.h>

#include <QLocale>

namespace {

[[noreturn]] void ConversionError(const TDRAVAttributeList &attributes, const QString &name,
                                  const QString &value, const QString &kind)
{
    throw EPlovaError(QStringLiteral("%1 of %2: \"%3\" is not %4")
                          .arg(name, attributes.Value(QStringLiteral("SubstanceCode")), value, kind));
}

} // namespace

double AttributeFloat(const TDRAVAttributeList &attributes, const QString &name)
{
    const QString value = attributes.Value(name);
    bool ok = false;
    const double number = QLocale::c().toDouble(value.trimmed(), &ok);
    if (!ok)
        ConversionError(attributes, name, value, QStringLiteral("a number"));
    return number;
}

int AttributeInt(const TDRAVAttributeList &attributes, const QString &name)
{
    const QString value = attributes.Value(name);
    bool ok = false;
    // Text with a decimal point, such as "3.0", fails here, as does a number outside the range of
    // int.
    const int number = QLocale::c().toInt(value.trimmed(), &ok);
    if (!ok)
        ConversionError(attributes, name, value, QStringLiteral("an integer"));
    return number;
}
