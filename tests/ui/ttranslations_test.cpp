// The catalogue chosen for the desktop's language, English without one, and
// Qt's own texts only beside the program's.
#include <ui/ttranslations.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// Context and source text together form the key into the catalogue. Without a matching translator
// Qt returns the source text, here "&File".
QString FileMenu()
{
    return QCoreApplication::translate("TfrmHelp", "&File");
}

// A text from Qt's own catalogue, not the program's, to tell the two apart.
QString QtCancel()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

bool QtCatalogueInstalled(const QString &language)
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                             + QStringLiteral("/qtbase_%1.qm").arg(language));
}

// Language is the catalogue expected for the locale, empty when the program stays English.
struct TLanguageCase
{
    const char *Locale;
    const char *Language;
    const char *FileMenu;
};

void PrintTo(const TLanguageCase &c, std::ostream *out)
{
    *out << c.Locale;
}

class TTranslationsTest : public ::testing::TestWithParam<TLanguageCase>
{
};

TEST_P(TTranslationsTest, picks_the_catalogue_of_the_language_and_english_otherwise)
{
    {
        // The translations last as long as this object. The check after the block shows that its
        // end brings English back.
        const TTranslations translations{QLocale(QString::fromLatin1(GetParam().Locale))};
        EXPECT_EQ(translations.Language(), QString::fromLatin1(GetParam().Language));
        EXPECT_EQ(FileMenu(), QString::fromUtf8(GetParam().FileMenu));
    }
    EXPECT_EQ(FileMenu(), QStringLiteral("&File"));
}

// Austrian and Swiss German share the de_DE catalogue; French has none and falls back to English.
INSTANTIATE_TEST_SUITE_P(
    Locales, TTranslationsTest,
    ::testing::Values(TLanguageCase{"C", "", "&File"}, TLanguageCase{"en_GB", "", "&File"},
                      TLanguageCase{"de_DE", "de_DE", "&Datei"}, TLanguageCase{"de_AT", "de_DE", "&Datei"},
                      TLanguageCase{"de_CH", "de_DE", "&Datei"}, TLanguageCase{"fr_FR", "", "&File"}));

TEST(TTranslationsQtTest, qt_texts_follow_the_program_language_only)
{
    // Both catalogues are needed: without the French one, "Cancel" in the last check would prove
    // nothing.
    if (!QtCatalogueInstalled(QStringLiteral("de")) || !QtCatalogueInstalled(QStringLiteral("fr")))
        GTEST_SKIP() << "Qt's catalogues (qt6-translations-l10n) are not installed";
    {
        const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
        EXPECT_EQ(QtCancel(), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
    // Qt speaks French, the program does not: the buttons stay English with the rest.
    const TTranslations french{QLocale(QLocale::French, QLocale::France)};
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

} // namespace
