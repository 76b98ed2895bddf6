// The windows on a desktop whose locale is German: numbers typed with a
// decimal comma are read, a refusal says which forms are read, and what is
// shown and stored keeps ".".
#include <commands/trunseditor.h>
#include <drav/tdravlibrary.h>
#include <drav/tfrmdravsubstanceedit.h>
#include <ui/tfrmdrift.h>
#include <ui/tfrmruns2.h>
#include <util/decimalinput.h>
#include <util/regionalsettings.h>

#include <db/tdmplovaado.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int cCereals = 1;

TEST(GermanDesktopTest, the_users_locale_writes_a_decimal_comma)
{
    // Nothing in this file sets the locale, so the test process has to be started with a German
    // one. A failure here points to the environment; the ASSERT ends this test alone, and the
    // others still run.
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    EXPECT_EQ(UserDecimalSeparator(), QLatin1Char(','));
}

TEST(GermanDesktopTest, dates_are_written_the_german_way_with_all_four_digits_of_the_year)
{
    EXPECT_EQ(UserShortDateTime(QDateTime(QDate(2014, 3, 5), QTime(9, 30))),
              QStringLiteral("05.03.2014 09:30"));
}

class GermanDesktopWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

struct TTypedRate
{
    const char *Typed;
    const char *Shown;
    const char *Error;
};

TEST_F(GermanDesktopWindowTest, a_rate_with_a_decimal_comma_is_taken_and_shown_with_a_point)
{
    // All rows run on one window and build on each other: a refused entry leaves the cell as it
    // was, so the last two rows expect the 2.25 typed by the second. "1.000,5" holds both
    // separators and is refused, not read as 1000.5.
    const TTypedRate cases[] = {
        {"0,5", "0.5", ""},
        {"2.25", "2.25", ""},
        {"0,5x", "2.25", "0,5x is not a valid value\nWrite numbers as 0.5 or 0,5"},
        {"1.000,5", "2.25", "1.000,5 is not a valid value\nWrite numbers as 0.5 or 0,5"},
    };
    TfrmRuns2 window(cCereals);
    window.show();
    auto *applications = Child<QTableView>(window, "grdApplications");
    for (const TTypedRate &rate : cases) {
        // Without this the refusal of "0,5x" would still be listed when "1.000,5" is checked.
        FMessages->Clear();
        TypeIntoCell(applications, 0, acRate, QString::fromUtf8(rate.Typed));
        EXPECT_EQ(CellText(applications, 0, acRate), QString::fromUtf8(rate.Shown)) << rate.Typed;
        // An empty Error stands for no message at all and becomes an empty list; a list holding
        // one empty text would not be equal to that.
        EXPECT_EQ(FMessages->Texts("Error"),
                  *rate.Error ? QStringList{QString::fromUtf8(rate.Error)} : QStringList())
            << rate.Typed;
    }
}

TEST_F(GermanDesktopWindowTest, the_drift_calculator_reads_a_rate_with_a_decimal_comma)
{
    TfrmDrift window(*dmPlovaADO);
    window.show();
    auto *rate = Child<QLineEdit>(window, "edtRate");
    // Deletes the old rate first, since typed keys would otherwise be added to it, and presses
    // Return to have the new one read. Gives back the mass loading shown after that.
    const auto loadingFor = [&](const QString &typed) {
        rate->selectAll();
        QTest::keyClick(rate, Qt::Key_Delete);
        QTest::keyClicks(rate, typed);
        QTest::keyClick(rate, Qt::Key_Return);
        return Child<QLineEdit>(window, "edtMassLoading")->text();
    };
    const QString withPoint = loadingFor(QStringLiteral("500.5"));
    EXPECT_EQ(loadingFor(QStringLiteral("500,5")), withPoint);
    // Equal loadings could also come from two refused entries that left the field untouched; the
    // absence of messages rules that out. It also makes the refusal below the first message, so no
    // Clear is needed.
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    loadingFor(QStringLiteral("500;5"));
    EXPECT_EQ(FMessages->Texts("Error"),
              QStringList{QStringLiteral("'500;5' is not a valid floating point value\n"
                                         "Write numbers as 0.5 or 0,5")});
}

TEST(GermanSubstanceFormTest, a_value_with_a_decimal_comma_is_stored_with_the_librarys_point)
{
    QTemporaryDir folder;
    TDravLibrary library(folder.path(), QLatin1Char('.'));
    TDravSubstance substance;
    substance.GUID = QStringLiteral("{6A1D0C2E-0099-4C00-9A00-000000000099}");
    substance.Kind = TDravKind::Parent;
    const auto typeAndConfirm = [&](const QString &dt50) {
        // Each value gets a new form, which is handed back because its result, values and error
        // label are read after the click. show() instead of exec() lets the test go on while the
        // form is open.
        auto form = std::make_unique<TfrmDravSubstanceEdit>(library.Editor(), substance, 0, QLatin1Char('.'));
        form->show();
        QTest::keyClicks(Child<QLineEdit>(*form, "edtCode"), QStringLiteral("Mine"));
        QTest::keyClicks(Child<QLineEdit>(*form, "edtDT50REF"), dt50);
        QTest::mouseClick(Child<QDialogButtonBox>(*form, "btnBox")->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return form;
    };
    const auto accepted = typeAndConfirm(QStringLiteral("12,5"));
    EXPECT_EQ(accepted->result(), QDialog::Accepted);
    EXPECT_EQ(accepted->Substance().Values.value(QStringLiteral("DT50REF")), QStringLiteral("12.5"));

    const auto refused = typeAndConfirm(QStringLiteral("1.000,5"));
    EXPECT_TRUE(refused->isVisible());
    EXPECT_EQ(Child<QLabel>(*refused, "lblError")->text(),
              QStringLiteral("DT50REF: \"1.000,5\" is not a number\nWrite numbers as 0.5 or 0,5"));
}

} // namespace
