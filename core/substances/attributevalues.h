// Numbers and flags read from a library attribute list: "." decimals
// whatever the desktop locale, and no silent zero for a bad value.
#pragma once

#include <QString>

class TDRAVAttributeList;

/// The attribute as a real number; EPlovaError when it is empty or not a number.
double AttributeFloat(const TDRAVAttributeList &attributes, const QString &name);
/// The attribute as an integer; EPlovaError when it is empty or not an integer.
int AttributeInt(const TDRAVAttributeList &attributes, const QString &name);
