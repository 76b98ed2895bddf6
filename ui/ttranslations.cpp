/*
 * Loads up to two catalogues, the program's own and Qt's, and keeps them installed for the
 * object's lifetime. Their order in FTranslators matters: Qt searches the last installed
 * translator first, so the program's texts win, and Language() reads the last entry. The
 * application object must exist before the constructor runs, or nothing is installed.
 */
#include "ttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Embedded by the build (translations/CMakeLists.txt).
const QString cCatalogueFolder = QStringLiteral(":/i18n");

} // namespace

TTranslations::TTranslations(const QLocale &locale)
{
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("plova"), QStringLiteral("_"), cCatalogueFolder))
        return;
    // Qt's texts only in the program's language, so a window never mixes two.
    auto qt = std::make_unique<QTranslator>();
    // Asks for the language that was found, not for `locale`: with French before German in the
    // user's list and only a German program catalogue, the buttons become German too. Without a Qt
    // catalogue the program's own is still used.
    if (qt->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        FTranslators.push_back(std::move(qt));
    FTranslators.push_back(std::move(program));
    for (const auto &translator : FTranslators)
        QCoreApplication::installTranslator(translator.get());
}

TTranslations::~TTranslations()
{
    // Taken out before the vector frees the translators, since the application holds only plain
    // pointers to them.
    for (const auto &translator : FTranslators)
        QCoreApplication::removeTranslator(translator.get());
}

QString TTranslations::Language() const
{
    return FTranslators.empty() ? QString() : FTranslators.back()->language();
}
