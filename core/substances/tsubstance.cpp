/*
 * Keeps code and GUID exactly as given, without checking either.
 */
#include "tsubstance.h"

TSubstance::TSubstance(const QString &aCode, const QString &aGUID)
    : substanceCode(aCode)
    , substanceGUID(aGUID)
{}
