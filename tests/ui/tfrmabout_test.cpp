/*
 * Opens the About window on a connected test database and checks what it shows and how it closes.
 * The fixture connects the shared dmPlovaADO before each test and drops it afterwards, and the
 * tests find the window's labels and buttons through Qt's child search.
 */
#include <db/tdmplovaado.h>
#include <ui/tfrmabout.h>
#include <ui/tfrmversions.h>

#include <support/qstringprinter.h>
#include <support/ttestprogramfolder.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class TfrmAboutTest : public ::testing::Test
{
protected:
    // The connection must exist before a window is built, as the versions shown include that of
    // the database.
    void SetUp() override
    {
        dmPlovaADO = std::make_unique<TdmPlovaADO>();
        dmPlovaADO->Connect(FFolder.Database());
    }
    // Runs before FFolder is destroyed, so the connection is gone before the folder that holds its
    // database.
    void TearDown() override { dmPlovaADO.reset(); }

    // A missing label fails the test but yields an empty text, so the remaining checks still run
    // instead of reading through a null pointer.
    static QString Value(const TfrmAbout &window, const char *name)
    {
        const auto *label = window.findChild<QLabel *>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    TTestProgramFolder FFolder;
};

TEST_F(TfrmAboutTest, shows_product_versions_and_date_on_top_of_other_windows)
{
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("PLOVA 5 - About"));
    EXPECT_TRUE(about.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Value(about, "lblGuiVersion"), TfrmVersions::ProgramVersion());
    EXPECT_EQ(Value(about, "lblDatabaseVersion"), TfrmVersions().DatabaseVersion());
    EXPECT_EQ(Value(about, "lblDate"), QStringLiteral("April 2015"));
    bool productShown = false;
    // The product label is searched by its text, so its object name does not matter here.
    for (const QLabel *label : about.findChildren<QLabel *>())
        productShown = productShown || label->text() == QStringLiteral("ORBIK PLOVA 5.3");
    EXPECT_TRUE(productShown);
}

TEST_F(TfrmAboutTest, close_is_the_default_button_and_escape_closes)
{
    TfrmAbout about;
    QPushButton *close = nullptr;
    for (QPushButton *button : about.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Close"))
            close = button;
    }
    // Stops the test here if no button matched, since the next line uses the pointer.
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isDefault());
    about.show();
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

} // namespace
