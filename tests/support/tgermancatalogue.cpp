/*
 * Installs the German translator only if its catalogue loads, and removes it when the object is
 * destroyed.
 */
#include "tgermancatalogue.h"

#include <QCoreApplication>

TGermanCatalogue::TGermanCatalogue()
{
    if (FTranslator.load(QStringLiteral(PLOVA_GERMAN_CATALOGUE)))
        QCoreApplication::installTranslator(&FTranslator);
}

TGermanCatalogue::~TGermanCatalogue()
{
    QCoreApplication::removeTranslator(&FTranslator);
}

QString TGermanCatalogue::Language() const
{
    return FTranslator.language();
}
