// The program's German catalogue installed for the life of the object, read
// from the file the build compiles (the windows' library embeds the same
// one): the core's tests check that the files the writers make do not change
// under it.
#pragma once

#include <QString>
#include <QTranslator>

class TGermanCatalogue
{
public:
    TGermanCatalogue();
    ~TGermanCatalogue();
    TGermanCatalogue(const TGermanCatalogue &) = delete;
    TGermanCatalogue &operator=(const TGermanCatalogue &) = delete;

    /// The catalogue's language, "de_DE"; empty when it could not be loaded.
    QString Language() const;

private:
    QTranslator FTranslator;
};
