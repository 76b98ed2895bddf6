// The program's texts in the user's language: the catalogue of the first of
// the desktop's languages that has one, with Qt's own texts (standard
// buttons) of the same language. English, the texts in the code, otherwise.
#pragma once

#include <QLocale>

#include <memory>
#include <vector>

class QTranslator;

class TTranslations final
{
public:
    /// Installs the catalogues for `locale`'s languages (in the program:
    /// QLocale::system(), which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG).
    explicit TTranslations(const QLocale &locale);
    /// Removes them again: texts made afterwards are English.
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    /// The language of the program's catalogue in use ("de_DE"); empty for English.
    QString Language() const;

private:
    std::vector<std::unique_ptr<QTranslator>> FTranslators;
};
