// Fixture of the wizard tests: a test database with the real substance
// library holding the shipped examples, scripted message boxes, and the
// means to drive a wizard window as a user does.
#pragma once

#include <db/tdmplovaado.h>
#include <drav_units/dravactivation.h>
#include <drav_units/tdravinterface.h>

#include <support/qstringprinter.h>
#include <support/tplovadatabase.h>
#include <support/tscriptedmessages.h>
#include <support/windowinput.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include <QByteArray>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWidget>

inline const QString cExampleB = QStringLiteral("{6A1D0C2E-0002-4C00-9A00-00000000000B}");
inline const QString cNameRule = QStringLiteral("invalid characters: <space> = / \\ ( ) * : ? \" < > | , . ");
// ExampleF(ambiguous) stands here twice, so a comparison with this list depends on duplicates as
// well as on order.
inline const QStringList cMarkedSubstances{
    "ExampleA",           "ExampleB", "ExampleC", "ExampleD", "ExampleE(incomplete)", "ExampleF(ambiguous)",
    "ExampleF(ambiguous)"};

class TWizardTest : public ::testing::Test
{
protected:
    enum class TLibrary {
        Examples,
        /// No substance at all.
        Empty,
        /// The examples, ExampleA coded "ExampleWithALongCode".
        LongCode
    };

    /// Installs and activates the library with the shipped example files,
    /// changed as `contents` says.
    void LoadLibrary(TLibrary contents = TLibrary::Examples)
    {
        // The files are installed first because they are rewritten in place below. The edits must
        // be finished before ActivateDrav is given the folder.
        FDatabase.Folder.InstallSubstanceLibrary();
        const QString substances = FDatabase.Folder.File(QStringLiteral("Substances.csv"));
        const QString metabolites = FDatabase.Folder.File(QStringLiteral("Metabolites.csv"));
        if (contents == TLibrary::Empty) {
            // Keeps the header line alone: "h\na\nb\n" becomes "h\n". split returns at least one
            // element, so first() has something to return even for an empty file.
            WriteFile(substances, ReadFile(substances).split('\n').first() + '\n');
            WriteFile(metabolites, ReadFile(metabolites).split('\n').first() + '\n');
        } else if (contents == TLibrary::LongCode) {
            // The commas on both sides limit the replacement to a whole field, so a longer code
            // that merely starts with ExampleA stays as it is.
            WriteFile(substances, ReadFile(substances).replace(",ExampleA,", ",ExampleWithALongCode,"));
        }
        TDRAVInterface::CreateSingleton(QStringLiteral("."));
        TNotices notices;
        dmPlovaADO->iDrav = ActivateDrav(FDatabase.Folder.Path(), notices);
        notices.Show();
    }

    static QStringList Items(const QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    static QStringList Items(const QListWidget *list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items;
    }

    /// Chooses an entry the way the keyboard does: to the top, then down.
    static void Choose(QComboBox *combo, const QString &text)
    {
        // findText gives -1 for a missing entry, which the assertion stops before any key is sent.
        // The entry with index 2 is reached by Home and two Downs. The last check notices when a
        // key was ignored or an entry was skipped. A failed assertion leaves only this helper, and
        // the calling test goes on.
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }

    /// Clicks the item with `text` (with Ctrl added to the selection).
    static void Click(QListWidget *list, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        QListWidgetItem *item = FindItem(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // visualItemRect is relative to the viewport, so the item has to be scrolled into view
        // before its centre is a point that can be clicked.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }

    static void DoubleClick(QListWidget *list, const QString &text)
    {
        QListWidgetItem *item = FindItem(list, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        list->scrollToItem(item);
        const QPoint centre = list->visualItemRect(item).center();
        // A plain click goes first, as with a real mouse, so the list has handled an ordinary
        // press and release before the double click arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    /// Types `text`, characters beyond ASCII included.
    static void Type(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            // Below 128 the conversion to a char loses nothing: "a" is 97 and goes through
            // keyClick. A character such as U+00B5 (181) has no such key, so it is sent as the
            // text of an unknown key.
            if (c.unicode() < 128)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    /// Replaces the field's text by typing.
    static void Retype(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        // Delete removes the selection, so the field is empty for a moment before the typing
        // starts, and it stays empty when `text` is empty. Use Type for text beyond ASCII.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    static int Count(const QString &sql, const QVariantList &values = {})
    {
        // toInt gives 0 for a null or non-numeric value, so such a result cannot be told from a
        // count of zero.
        return dmPlovaADO->SelectValue(sql, values).toInt();
    }

    static int Projects() { return Count(QStringLiteral("SELECT COUNT(*) FROM Projects")); }

    /// The runs stored for the project of that caption.
    static int RunsOf(const QString &caption)
    {
        // The caption is bound to the placeholder and needs no quoting. An unknown caption counts
        // 0, and projects that share a caption are counted together.
        return Count(
            QStringLiteral("SELECT COUNT(*) FROM Runs r JOIN Projects p ON p.ProjectID = r.ProjectID "
                           "WHERE p.Caption = ?"),
            {caption});
    }

    TPlovaDatabase FDatabase;
    TScriptedMessages::TGuard FMessages;

private:
    static QListWidgetItem *FindItem(QListWidget *list, const QString &text)
    {
        // Of several items with the same text the topmost is taken. Without a match the result is
        // null, which Click and DoubleClick assert against before using it.
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        // Throws because gtest's fatal assertions can only be used in functions that return void.
        // gtest reports the exception as a failure of the test.
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        return file.readAll();
    }

    static void WriteFile(const QString &path, const QByteArray &content)
    {
        // The file is flushed and closed when this object goes out of scope, so the content is on
        // disk for whoever opens the path next.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0)
            throw std::runtime_error("cannot write " + path.toStdString());
    }
};
