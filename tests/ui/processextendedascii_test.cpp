/*
 * Checks that ProcessExtendedAscii takes characters such as é out of a QLineEdit and sets the
 * caret to match. The parameterised cases set a text and a caret, call the function once and
 * compare both afterwards. The two single tests cover a field with nothing to strip, and a call
 * made from the field's own textChanged signal, which the stripping sets off again.
 */
#include <ui/processextendedascii.h>

#include <support/qstringprinter.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// In the cases below ExpectedCaret is one less than Caret, however many characters go, and is kept
// between 0 and the length of the remaining text: caret 5 after "ab" and three é gives 4, which is
// cut to 2.
struct TCaretCase
{
    QString Text;
    int Caret;
    QString Expected;
    int ExpectedCaret;
};

class ProcessExtendedAsciiTest : public ::testing::TestWithParam<TCaretCase>
{
};

TEST_P(ProcessExtendedAsciiTest, strips_the_field_and_moves_the_caret_back_one)
{
    QLineEdit edit;
    edit.setText(GetParam().Text);
    // Has to follow setText, which puts the caret at the end.
    edit.setCursorPosition(GetParam().Caret);
    ProcessExtendedAscii(&edit);
    EXPECT_EQ(edit.text(), GetParam().Expected);
    EXPECT_EQ(edit.cursorPosition(), GetParam().ExpectedCaret);
}

INSTANTIATE_TEST_SUITE_P(Edits, ProcessExtendedAsciiTest,
                         ::testing::Values(
                             // typed in the middle: the caret stays where the character was
                             TCaretCase{QStringLiteral("ab\u00e9cd"), 3, QStringLiteral("abcd"), 2},
                             // typed at the end
                             TCaretCase{QStringLiteral("abc\u00e9"), 4, QStringLiteral("abc"), 3},
                             // typed first
                             TCaretCase{QStringLiteral("\u00e9abc"), 1, QStringLiteral("abc"), 0},
                             // caret already at the start
                             TCaretCase{QStringLiteral("\u00e9abc"), 0, QStringLiteral("abc"), 0},
                             // several pasted at the end: the caret is kept inside the shorter text
                             TCaretCase{QStringLiteral("ab\u00e9\u00e9\u00e9"), 5, QStringLiteral("ab"), 2}));

TEST(ProcessExtendedAscii, leaves_a_plain_field_and_its_caret_alone)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("plain"));
    edit.setCursorPosition(2);
    // Connected after setText, so that the test's own change is not counted.
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    ProcessExtendedAscii(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("plain"));
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(changes.count(), 0);
}

TEST(ProcessExtendedAscii, settles_when_called_from_the_change_signal)
{
    QLineEdit edit;
    int calls = 0;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] {
        ++calls;
        ProcessExtendedAscii(&edit);
    });
    edit.insert(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    edit.insert(QStringLiteral("\u00e9"));
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    // Inserting "ab" makes the first call and inserting é the second; stripping the é changes the
    // text again and makes the third, nested in the second. That one finds nothing to strip, so
    // the chain ends.
    EXPECT_EQ(calls, 3);
}

} // namespace
