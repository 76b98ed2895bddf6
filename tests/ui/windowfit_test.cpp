// Every window of the program on a 1366x768 screen, the commonest laptop
// size: it fits, and its buttons are in sight, in English and in German
// (longer texts, other access keys).
#include <ui/tfrmabout.h>
#include <ui/tfrmcopyproject.h>
#include <ui/tfrmdefaults.h>
#include <ui/tfrmfileview.h>
#include <ui/tfrminfo.h>
#include <ui/tfrmintro.h>
#include <ui/tfrmmain2.h>
#include <ui/tfrmorbikwizard.h>
#include <ui/tfrmruns2.h>
#include <ui/tfrmuserwizard.h>
#include <ui/tfrmversions.h>
#include <ui/ttranslations.h>

#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowchecks.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// 1366x768 less a 30 pixel panel.
const QSize cLaptop(1366, 738);

struct TWindowCase
{
    const char *Name;
    std::function<std::unique_ptr<QWidget>()> Make;
    /// Whether its buttons and buddied labels are checked for access keys too.
    bool AccessKeys;
};

void PrintTo(const TWindowCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TWindowFitTest : public ::testing::TestWithParam<TWindowCase>
{
protected:
    void SetUp() override { FDatabase.LoadSubstanceLibrary(); }

    void ExpectFits() const
    {
        const std::unique_ptr<QWidget> window = GetParam().Make();
        window->show();
        EXPECT_EQ(ScreenFitProblems(*window, cLaptop), QStringList());
        if (GetParam().AccessKeys) {
            EXPECT_EQ(AccessKeyProblems(*window), QStringList());
        }
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;
};

TEST_P(TWindowFitTest, fits_a_1366x768_screen_with_its_buttons_in_sight)
{
    ExpectFits();
}

TEST_P(TWindowFitTest, fits_the_same_screen_in_german)
{
    const TTranslations german{QLocale(QLocale::German, QLocale::Germany)};
    ASSERT_EQ(german.Language(), QStringLiteral("de_DE"));
    ExpectFits();
}

template<typename T> std::function<std::unique_ptr<QWidget>()> Make()
{
    return [] {
        return std::make_unique<T>();
    };
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TWindowFitTest,
    ::testing::Values(TWindowCase{"orbik_wizard", Make<TfrmOrbikWizard>(), true},
                      TWindowCase{"user_wizard", Make<TfrmUserWizard>(), true},
                      TWindowCase{"overview", Make<TfrmMain2>(), true},
                      TWindowCase{"runs_editor", [] { return std::make_unique<TfrmRuns2>(1); }, true},
                      TWindowCase{"defaults_editor", Make<TfrmDefaults>(), true},
                      TWindowCase{"information", [] { return std::make_unique<TfrmInfo>(0); }, true},
                      TWindowCase{"file_view", Make<TfrmFileView>(), true},
                      TWindowCase{"versions", Make<TfrmVersions>(), true},
                      TWindowCase{"about", Make<TfrmAbout>(), true},
                      TWindowCase{"introduction", Make<TfrmIntro>(), true},
                      TWindowCase{"copy_project",
                                  [] {
                                      return std::make_unique<TfrmCopyProject>(QStringLiteral("p"),
                                                                               QStringLiteral("d"));
                                  },
                                  true}),
    [](const ::testing::TestParamInfo<TWindowCase> &info) { return std::string(info.param.Name); });

} // namespace
