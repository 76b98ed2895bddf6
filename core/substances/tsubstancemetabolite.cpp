/*
 * Keeps code and GUID exactly as given, without checking either.
 */
#include "tsubstancemetabolite.h"

TSubstanceMetabolite::TSubstanceMetabolite(const QString &aCode, const QString &aGUID)
    : substanceCode(aCode)
    , substanceGUID(aGUID)
{}
