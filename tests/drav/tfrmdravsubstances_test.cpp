#include <drav/tfrmdraverrors.h>
#include <drav/tfrmdravlinkedit.h>
#include <drav/tfrmdravsubstanceedit.h>
#include <drav/tfrmdravsubstances.h>

#include "dravexamples.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class TfrmDravSubstancesTest : public ::testing::Test
{
protected:
    void Open(const QString &selectGuid = QString(), bool closeConfirmation = false)
    {
        FWindow = std::make_unique<TfrmDravSubstances>(FLibrary, selectGuid, closeConfirmation);
        FWindow->SetConfirmation([this](const QString &text) {
            FQuestions << text;
            return FAnswer;
        });
        FWindow->show();
    }

    template<typename T> T *Child(QWidget *parent, const char *name) const
    {
        T *child = parent->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }

    void Click(QWidget *parent, const char *button) const
    {
        QPushButton *target = Child<QPushButton>(parent, button);
        ASSERT_TRUE(target && target->isEnabled()) << button;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    static void ClickOk(QDialog *dialog)
    {
        QTest::mouseClick(
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("btnBox"))->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
    }

    static void Type(QDialog *dialog, const char *edit, const QString &text)
    {
        auto *target = dialog->findChild<QLineEdit *>(QLatin1String(edit));
        ASSERT_TRUE(target) << edit;
        target->clear();
        QTest::keyClicks(target, text);
    }

    /// The codes in the substance table, in its order.
    QStringList Codes() const
    {
        auto *table = FWindow->findChild<QTableWidget *>(QStringLiteral("tblSubstances"));
        QStringList codes;
        for (int row = 0; row < table->rowCount(); ++row)
            codes << table->item(row, 1)->text();
        return codes;
    }

    QString SelectedCode() const
    {
        auto *table = FWindow->findChild<QTableWidget *>(QStringLiteral("tblSubstances"));
        return table->item(table->currentRow(), 1)->text();
    }

    QTemporaryDir FDir;
    TDravLibrary FLibrary{FDir.path(), QLatin1Char('.')};
    std::unique_ptr<TfrmDravSubstances> FWindow;
    QStringList FQuestions;
    bool FAnswer = true;
};

TEST_F(TfrmDravSubstancesTest, creates_a_parent_once_its_values_are_valid)
{
    Open();
    Click(FWindow.get(), "btnNewParent");
    QPointer<TfrmDravSubstanceEdit> dialog = FWindow->findChild<TfrmDravSubstanceEdit *>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->isVisible());

    Type(dialog, "edtCode", QStringLiteral("Mine"));
    Type(dialog, "edtDT50REF", QStringLiteral("abc"));
    Type(dialog, "edtMOLMASS", QStringLiteral("5000"));
    ClickOk(dialog);
    auto *lblError = dialog->findChild<QLabel *>(QStringLiteral("lblError"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(lblError->isVisible());
    EXPECT_EQ(lblError->text().toStdString(), "DT50REF: \"abc\" is not a number\n"
                                              "MOLMASS: 5000 is outside the range ≥ 10 and ≤ 2000 g/mol");
    EXPECT_TRUE(FLibrary.SubstanceGuids().isEmpty());

    Type(dialog, "edtDT50REF", QStringLiteral("25"));
    Type(dialog, "edtMOLMASS", QStringLiteral("301.5"));
    ClickOk(dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    ASSERT_EQ(FLibrary.SubstanceGuids().size(), 1);
    const TDravSubstance created = *FLibrary.Store().Substance(FLibrary.SubstanceGuids().front());
    EXPECT_EQ(created.Code().toStdString(), "Mine");
    EXPECT_EQ(created.Values.value(QStringLiteral("DT50REF")).toStdString(), "25");
    EXPECT_FALSE(created.IsLocked());
    EXPECT_EQ(Codes(), QStringList{"Mine"});
    EXPECT_EQ(SelectedCode().toStdString(), "Mine");
}

TEST_F(TfrmDravSubstancesTest, a_locked_record_can_only_be_copied_and_the_copy_deleted_after_asking)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA");
    EXPECT_FALSE(Child<QPushButton>(FWindow.get(), "btnEdit")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(FWindow.get(), "btnDelete")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(FWindow.get(), "btnAddLink")->isEnabled());
    EXPECT_TRUE(
        Child<QLabel>(FWindow.get(), "lblStatus")->text().contains(QStringLiteral("ExampleA is locked")));

    Click(FWindow.get(), "btnCopy");
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA_2");
    EXPECT_TRUE(Child<QPushButton>(FWindow.get(), "btnEdit")->isEnabled());

    FAnswer = false;
    Click(FWindow.get(), "btnDelete");
    EXPECT_TRUE(Codes().contains(QStringLiteral("ExampleA_2")));
    FAnswer = true;
    Click(FWindow.get(), "btnDelete");
    EXPECT_FALSE(Codes().contains(QStringLiteral("ExampleA_2")));
    EXPECT_EQ(FQuestions,
              QStringList(2, QStringLiteral("Delete ExampleA_2 and the links it takes part in?")));
    EXPECT_EQ(FLibrary.SubstanceGuids().size(), 7);
}

TEST_F(TfrmDravSubstancesTest, adds_a_metabolite_link_once_the_fraction_is_valid)
{
    ImportExamples(FLibrary);
    Open(cExampleA);
    Click(FWindow.get(), "btnCopy");
    Click(FWindow.get(), "btnAddLink");
    QPointer<TfrmDravLinkEdit> dialog = FWindow->findChild<TfrmDravLinkEdit *>();
    ASSERT_TRUE(dialog);
    auto *metabolite = dialog->findChild<QComboBox *>(QStringLiteral("cmbMetabolite"));
    metabolite->setCurrentIndex(metabolite->findText(QStringLiteral("ExampleD-M1")));
    Type(dialog, "edtFraction", QStringLiteral("2"));
    ClickOk(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("lblError"))->text().toStdString(),
              "FRAPRTDAU: 2 is outside the range ≥ 0 and ≤ 1");

    Type(dialog, "edtFraction", QStringLiteral("0.2"));
    ClickOk(dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    auto *links = Child<QTableWidget>(FWindow.get(), "tblLinks");
    ASSERT_EQ(links->rowCount(), 1);
    EXPECT_EQ(links->item(0, 1)->text().toStdString(), "ExampleD-M1");
    EXPECT_EQ(links->item(0, 2)->text().toStdString(), "0.2");
    EXPECT_EQ(SelectedCode().toStdString(), "ExampleA_2");
}

TEST_F(TfrmDravSubstancesTest, shows_what_is_missing_and_asks_before_closing)
{
    ImportExamples(FLibrary);
    FLibrary.SetModelVersions(cMacro);
    Open(cExampleE, true);
    Click(FWindow.get(), "btnProblems");
    auto *errors = FWindow->findChild<TfrmDravErrors *>();
    ASSERT_TRUE(errors);
    EXPECT_TRUE(errors->isVisible());
    auto *messages = errors->findChild<QListWidget *>(QStringLiteral("lstMessages"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->item(0)->text().startsWith(QStringLiteral("DT50REF (")));
    errors->close();

    FAnswer = false;
    Click(FWindow.get(), "btnClose");
    EXPECT_TRUE(FWindow->isVisible());
    FAnswer = true;
    Click(FWindow.get(), "btnClose");
    EXPECT_FALSE(FWindow->isVisible());
    EXPECT_EQ(FQuestions, QStringList(2, QStringLiteral("Close the substance library?")));
}

} // namespace
