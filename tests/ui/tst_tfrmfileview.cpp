/*
 * Exercises the file viewer window through its public surface: the tests write small files into a
 * temporary directory, hand the path to setFileName or ViewTextFile, and read back title, stored
 * name and displayed text. Warnings go to a scripted message recorder, so a test can compare their
 * wording without a box waiting for input. The modal case works in reverse order: the inspection
 * is queued first, because ViewTextFile returns only after the window has closed.
 */
#include <ui/tfrmfileview.h>

#include <support/qstringprinter.h>
#include <support/tscriptedmessages.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class TfrmFileViewTest : public ::testing::Test
{
protected:
    // Returns the full path for use in setFileName. The local QFile closes on return, which
    // flushes the bytes before the window opens the same path.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = FDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Looks the control up by object name, so renaming edtFile in the window breaks the tests that
    // read text.
    static QPlainTextEdit *Text(const TfrmFileView &window)
    {
        auto *text = window.findChild<QPlainTextEdit *>(QStringLiteral("edtFile"));
        EXPECT_NE(text, nullptr);
        return text;
    }

    QTemporaryDir FDir;
    TScriptedMessages::TGuard FMessages;
};

TEST_F(TfrmFileViewTest, a_missing_file_warns_and_shows_no_text)
{
    TfrmFileView window;
    const QString missing = FDir.filePath(QStringLiteral("nothere_report.txt"));
    window.setFileName(missing);
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")),
              QStringList{QStringLiteral("File: \"%1\" not found").arg(missing)});
    EXPECT_TRUE(Text(window)->toPlainText().isEmpty());
    EXPECT_TRUE(window.FileName().isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("File Viewer"));
}

TEST_F(TfrmFileViewTest, a_missing_file_after_a_shown_one_clears_the_text)
{
    TfrmFileView window;
    // A successful load comes first so that there is a text and a name to clear; the missing file
    // must wipe both, not leave the earlier report on display.
    window.setFileName(WriteFile(QStringLiteral("a.txt"), "first\r\n"));
    window.setFileName(FDir.filePath(QStringLiteral("gone.txt")));
    EXPECT_EQ(FMessages->Texts(QStringLiteral("Warning")).size(), 1);
    EXPECT_TRUE(Text(window)->toPlainText().isEmpty());
    EXPECT_TRUE(window.FileName().isEmpty());
}

TEST_F(TfrmFileViewTest, shows_the_file_read_only_in_a_fixed_pitch_font)
{
    const QString path
        = WriteFile(QStringLiteral("P1_report.txt"), "Project P1\r\n     D1_Ditch   Station D1\r\n");
    TfrmFileView window;
    window.setFileName(path);
    EXPECT_TRUE(FMessages->Texts().isEmpty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("File view of: ") + path);
    EXPECT_EQ(window.FileName(), path);

    QPlainTextEdit *text = Text(window);
    // Both CRLF pairs come back as single \n characters, and the final one survives as an empty
    // last line.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Project P1\n     D1_Ditch   Station D1\n"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The report's columns line up whatever fonts the machine has (with the
    // project's fonts there is always a fixed-pitch family to take).
    const QFontInfo shown(text->font());
    EXPECT_TRUE(shown.fixedPitch()) << shown.family().toStdString();
    const QFontMetrics metrics(text->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")),
              metrics.horizontalAdvance(QStringLiteral("WWWW")))
        << shown.family().toStdString();
}

TEST_F(TfrmFileViewTest, an_8_bit_file_keeps_its_characters)
{
    TfrmFileView window;
    // The escape ends at g, which is no hex digit, so the file holds the single byte B5. Alone
    // that byte is invalid UTF-8, yet it must appear as U+00B5 and not as a replacement character.
    window.setFileName(WriteFile(QStringLiteral("latin1.txt"), "0.5 \xb5g/L"));
    EXPECT_EQ(Text(window)->toPlainText(), QStringLiteral("0.5 \u00b5g/L"));
}

TEST_F(TfrmFileViewTest, opens_maximised)
{
    TfrmFileView window;
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

TEST_F(TfrmFileViewTest, prints_in_landscape_as_one_document_named_after_the_file)
{
    const QString path = WriteFile(QStringLiteral("P2_report.txt"), "line one\r\nline two\r\n");
    TfrmFileView window;
    window.setFileName(path);

    QPrinter printer;
    // PDF output to a file needs no installed printer and leaves something whose size can be
    // checked.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FDir.filePath(QStringLiteral("print.pdf")));
    window.PrintText(printer);

    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), path);
    EXPECT_GT(QFileInfo(FDir.filePath(QStringLiteral("print.pdf"))).size(), 0);
}

TEST_F(TfrmFileViewTest, view_text_file_shows_the_window_modally_with_the_file)
{
    const QString path = WriteFile(QStringLiteral("P3_report.txt"), "report text\r\n");
    QString shownTitle;
    QString shownText;
    // Owns the queued call: if the test ends early, destroying this object cancels the lambda,
    // which holds references to the local strings.
    QObject context;
    // Runs inside the window's modal loop: look at it, then close it.
    QTimer::singleShot(0, &context, [&] {
        if (auto *window = qobject_cast<TfrmFileView *>(QApplication::activeModalWidget())) {
            shownTitle = window->windowTitle();
            shownText = Text(*window)->toPlainText();
            window->reject();
        }
    });
    // Blocks until the queued lambda rejects the window, so both strings are filled when the next
    // line runs.
    ViewTextFile(path);
    EXPECT_EQ(shownTitle, QStringLiteral("File view of: ") + path);
    EXPECT_EQ(shownText, QStringLiteral("report text\n"));
}

} // namespace
