// The program's message boxes as the user sees them: the text as given,
// the title naming the kind of box and PLOVA among the desktop's windows.
#include <ui/tqtmessageservice.h>

#include <support/qstringprinter.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <QMessageBox>

#include <functional>

namespace {

// One test body runs once for each kind of message box. A modal box keeps the thread until it
// closes, so the handler that reads and closes it is set up before the box is shown. The handler
// copies title and text into locals, and the comparisons follow once the call has returned.
struct TBoxCase
{
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char *Kind;
    // Returns nothing, so boxes with and without an answer fit one signature.
    std::function<void(TQtMessageService &, const QString &)> Show;
    const char *Title;
};

// GoogleTest finds this by argument type and prints the kind where it would otherwise dump the
// bytes.
void PrintTo(const TBoxCase &c, std::ostream *out)
{
    *out << c.Kind;
}

class TQtMessageServiceTest : public ::testing::TestWithParam<TBoxCase>
{
};

TEST_P(TQtMessageServiceTest, a_box_shows_its_text_under_a_title_that_names_plova)
{
    TQtMessageService service;
    QString title;
    QString text;
    QObject context;
    WhenModal(&context, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // A failure here leaves only the handler, not the test.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        // The whole title shows beside the title bar's buttons, also over a short text.
        EXPECT_GT(box->width(), box->fontMetrics().horizontalAdvance(title) + 64);
        // Ends the box's event loop; without it the call below would not return.
        box->reject();
    });
    GetParam().Show(service, QStringLiteral("Created runs: 3"));
    EXPECT_EQ(title, QString::fromLatin1(GetParam().Title));
    EXPECT_EQ(text, QStringLiteral("Created runs: 3"));
}

// Three kinds share the Confirm title and two the Error title, so a title alone does not tell the
// kind.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TQtMessageServiceTest,
    ::testing::Values(
        TBoxCase{"Warning", [](TQtMessageService &s, const QString &t) { s.Warning(t); }, "PLOVA - Warning"},
        TBoxCase{"Information", [](TQtMessageService &s, const QString &t) { s.Information(t); },
                 "PLOVA - Information"},
        TBoxCase{"Ask", [](TQtMessageService &s, const QString &t) { s.Ask(t); }, "PLOVA - Confirm"},
        TBoxCase{"AskYesNoCancel", [](TQtMessageService &s, const QString &t) { s.AskYesNoCancel(t); },
                 "PLOVA - Confirm"},
        TBoxCase{"Confirm", [](TQtMessageService &s, const QString &t) { s.Confirm(t); }, "PLOVA - Confirm"},
        TBoxCase{"Error", [](TQtMessageService &s, const QString &t) { s.Error(t); }, "PLOVA - Error"},
        TBoxCase{"ErrorOkCancel", [](TQtMessageService &s, const QString &t) { s.ErrorOkCancel(t); },
                 "PLOVA - Error"}),
    [](const ::testing::TestParamInfo<TBoxCase> &info) { return std::string(info.param.Kind); });

} // namespace
