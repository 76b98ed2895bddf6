/*
 * Builds a form for one record, checks the typed texts and hands back the composed record without
 * storing it. FEdits and FChecks map attribute names to fields, and Entered() reads both into one
 * map of texts. The constructor keeps such a map in FShown; reject() compares the fields with it
 * to decide whether to ask about saving, while accept() passes the current map to the editor's
 * Compose and replaces FSubstance only if no problem comes back. The editor is held by reference
 * and must outlive the form.
 */
#include "tfrmdravsubstanceedit.h"

#include <drav/editdialogparts.h>
#include <drav/tdravattributes.h>
#include <drav/tdraveditor.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The label of an identity field: what the user reads beside it and in its messages.
QString FieldLabel(const QString &name)
{
    return name == cAttrCode ? QStringLiteral("Code") : QStringLiteral("Name");
}

} // namespace

TfrmDravSubstanceEdit::TfrmDravSubstanceEdit(const TDravEditor &editor, const TDravSubstance &substance,
                                             unsigned requiredModels, QChar decimalSeparator, TMode mode,
                                             QWidget *parent)
    : QDialog(parent)
    , FEditor(editor)
    , FSubstance(substance)
    , FDecimalSeparator(decimalSeparator)
    , FMode(mode)
    , FAskSave([this](const QString &question) {
        // The title is read when the question is asked, by which time the constructor has set it.
        return QMessageBox::question(this, windowTitle(), question,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    })
{
    const QString kind = substance.IsParent() ? tr("parent") : tr("metabolite");
    // A record without a code is taken for a new one; there is nothing else to show in the title
    // yet.
    if (substance.Code().isEmpty())
        setWindowTitle(tr("New %1").arg(kind));
    else if (mode == TMode::View)
        setWindowTitle(tr("%1 (%2, locked: view only)").arg(substance.Code(), kind));
    else
        setWindowTitle(tr("%1 (%2)").arg(substance.Code(), kind));

    auto *identity = new QFormLayout;
    for (const QString &name : {cAttrCode, cAttrName}) {
        auto *edit = new QLineEdit(
            TDravValues::Display(TDravAttributes::Get(name), substance.Values.value(name), decimalSeparator));
        edit->setObjectName(name == cAttrCode ? QStringLiteral("edtCode") : QStringLiteral("edtName"));
        edit->setReadOnly(mode == TMode::View);
        FEdits.insert(name, edit);
        // The "&" makes the first letter a shortcut, Alt+C or Alt+N, which moves the focus to the
        // field only because the field is set as the label's buddy.
        auto *label = new QLabel(QLatin1Char('&') + FieldLabel(name));
        label->setBuddy(edit);
        identity->addRow(label, edit);
    }
    identity->addRow(tr("GUID"), new QLabel(substance.GUID));

    auto *scroll = new QScrollArea;
    // The grid fills FEdits and FChecks, so it has to be built before Entered() is called at the
    // end.
    QWidget *grid = AttributeGrid(requiredModels);
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);

    lblError = MakeProblemLabel();
    btnBox = MakeOkCancel(*this);
    if (mode == TMode::View) {
        btnBox->button(QDialogButtonBox::Ok)->hide();
        btnBox->button(QDialogButtonBox::Cancel)->setText(tr("&Close"));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addWidget(scroll, 1);
    layout->addWidget(lblError);
    layout->addWidget(btnBox);
    // Every column in view, unless the screen is narrower than the grid.
    const QMargins margins = layout->contentsMargins();
    // The scroll bar and frame are added so that the columns fit beside them. With a grid of 1000,
    // a bar of 16, a frame of 1 and margins of 9 the sum is 1036, which beats the minimum of 980;
    // a screen 1024 wide limits it to 1024.
    const int width = grid->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width()
                      + 2 * scroll->frameWidth() + margins.left() + margins.right();
    const QRect available = screen()->availableGeometry();
    resize(std::min(std::max(980, width), available.width()), std::min(640, available.height()));
    // Taken from the fields and not from the record, because an absent attribute has no entry in
    // Values but an empty text in Entered(); comparing those two would report changes nobody made.
    FShown = Entered();
}

// Makes one row per model attribute and registers its field by attribute name. FMode, FSubstance
// and FDecimalSeparator must be set before the call.
QWidget *TfrmDravSubstanceEdit::AttributeGrid(unsigned requiredModels)
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    const QStringList headings{tr("Attribute"), tr("Description"), tr("Value"),
                               tr("Unit"),      tr("Range"),       tr("Required by")};
    for (int column = 0; column < headings.size(); ++column)
        layout->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(headings.at(column))), 0, column);
    int row = 1;
    const bool readOnly = FMode == TMode::View;
    for (const TDravAttribute &attribute : TDravAttributes::All()) {
        // Identity fields stand above the grid, and other roles are not offered for editing here.
        if (attribute.Role != TDravRole::Model)
            continue;
        auto *label = new QLabel(attribute.Name);
        // Both sides are bit masks, and one common bit is enough: with requiredModels 3 and
        // RequiredBy 2 the result is 2 and the name turns bold. The last column still names the
        // models from RequiredBy alone, registered or not.
        if (attribute.RequiredBy & requiredModels)
            label->setStyleSheet(QStringLiteral("font-weight: bold"));
        const QString value = FSubstance.Values.value(attribute.Name);
        QWidget *field = nullptr;
        if (attribute.Type == TDravType::Boolean) {
            // A third state for a value not given, which is not the same as "no".
            auto *check = new QCheckBox;
            check->setTristate(true);
            // An absent value reads as an empty text, matches neither boolean text and so ends in
            // the third state.
            check->setCheckState(value == TDravValues::cTrue    ? Qt::Checked
                                 : value == TDravValues::cFalse ? Qt::Unchecked
                                                                : Qt::PartiallyChecked);
            check->setEnabled(!readOnly);
            FChecks.insert(attribute.Name, check);
            field = check;
        } else {
            auto *edit = new QLineEdit(TDravValues::Display(attribute, value, FDecimalSeparator));
            FitToText(*edit, TDravValues::LongestText(attribute, FDecimalSeparator));
            edit->setReadOnly(readOnly);
            FEdits.insert(attribute.Name, edit);
            field = edit;
        }
        field->setObjectName(QStringLiteral("edt") + attribute.Name);
        field->setToolTip(attribute.Description);
        layout->addWidget(label, row, 0);
        layout->addWidget(new QLabel(attribute.Description), row, 1);
        layout->addWidget(field, row, 2);
        layout->addWidget(new QLabel(attribute.Unit), row, 3);
        layout->addWidget(new QLabel(TDravAttributes::RangeText(attribute)), row, 4);
        layout->addWidget(new QLabel(TDravAttributes::ModelNames(attribute.RequiredBy)), row, 5);
        ++row;
    }
    // The empty row below the last attribute takes the spare height, which keeps the rows together
    // at the top.
    layout->setRowStretch(row, 1);
    return grid;
}

// Holds an entry for every field, with an empty text where nothing is given, so two results can be
// compared directly.
QMap<QString, QString> TfrmDravSubstanceEdit::Entered() const
{
    QMap<QString, QString> entered;
    for (auto edit = FEdits.cbegin(); edit != FEdits.cend(); ++edit)
        entered.insert(edit.key(), edit.value()->text());
    for (auto check = FChecks.cbegin(); check != FChecks.cend(); ++check) {
        const Qt::CheckState state = check.value()->checkState();
        // The third state becomes an empty text, the same as an empty line edit, so "not given"
        // looks alike for both kinds of field.
        entered.insert(check.key(), state == Qt::PartiallyChecked
                                        ? QString()
                                        : TDravValues::Display(TDravAttributes::Get(check.key()),
                                                               state == Qt::Checked ? TDravValues::cTrue
                                                                                    : TDravValues::cFalse,
                                                               FDecimalSeparator));
    }
    return entered;
}

// Works on a copy of the typed texts: separators are unified in it, Compose judges it, and the
// fields keep what the user wrote if the form stays open.
void TfrmDravSubstanceEdit::accept()
{
    if (FMode == TMode::View)
        return;
    // Users type numbers with their locale's decimal separator as well as
    // the library's.
    const QString point = QLocale::system().decimalPoint();
    // A system separator that is not exactly one character cannot be swapped for a QChar, so the
    // library's own is used, which makes the replacement below change nothing.
    const QChar userSeparator = point.size() == 1 ? point.front() : FDecimalSeparator;
    QMap<QString, QString> entered = Entered();
    bool unreadableNumber = false;
    for (auto value = entered.begin(); value != entered.end(); ++value) {
        if (TDravAttributes::Get(value.key()).Type != TDravType::Number || value->trimmed().isEmpty())
            continue;
        // Only a text without the library's separator is converted. With "." in the library and
        // "," in the system, "0,35" becomes "0.35" and "1.5" stays as it is; in "1.234,5" the
        // comma is left alone, and the text counts as unreadable.
        if (!value->contains(FDecimalSeparator))
            value->replace(userSeparator, FDecimalSeparator);
        bool ok = false;
        // This reading only decides whether the hint on how to write numbers is added; the
        // problems themselves come from Compose. One unreadable field is enough for the hint.
        QLocale::c().toDouble(QString(*value).replace(FDecimalSeparator, QLatin1Char('.')).trimmed(), &ok);
        unreadableNumber = unreadableNumber || !ok;
    }
    QStringList problems;
    const TDravSubstance result = FEditor.Compose(FSubstance, entered, FDecimalSeparator, problems);
    if (unreadableNumber) {
        const auto example = [](QChar separator) {
            return QLatin1Char('0') + separator + QLatin1Char('5');
        };
        // When both separators are the same, a single example is shown so that the hint does not
        // offer "0.5 or 0.5".
        problems << (userSeparator == FDecimalSeparator
                         ? tr("Write numbers as %1").arg(example(FDecimalSeparator))
                         : tr("Write numbers as %1 or %2")
                               .arg(example(FDecimalSeparator), example(userSeparator)));
    }
    if (!problems.isEmpty()) {
        // The identity fields are labelled, not named by their attributes.
        for (QString &problem : problems) {
            for (const QString &name : {cAttrCode, cAttrName}) {
                // Only the leading attribute name and its colon are matched, so the same word
                // further on in a message is left alone.
                if (problem.startsWith(name + QLatin1Char(':')))
                    problem.replace(0, name.size(), FieldLabel(name));
            }
        }
        lblError->setText(problems.join(QLatin1Char('\n')));
        lblError->show();
        return;
    }
    // Set before the base class emits accepted, since handlers of that signal read Substance().
    FSubstance = result;
    QDialog::accept();
}

// QDialog also routes Escape and the window's close button here, so the question covers those ways
// out too. View mode skips it, as its fields cannot change.
void TfrmDravSubstanceEdit::reject()
{
    if (FMode == TMode::Edit && Entered() != FShown) {
        switch (FAskSave(tr("The substance data are modified, do you want to save first?"))) {
        case QMessageBox::Yes:
            // A refused value keeps the form open with its problems shown.
            accept();
            // Either accept() has closed the form with the accepted result, or it stays open;
            // going on to QDialog::reject() would discard the input in both cases.
            return;
        case QMessageBox::No:
            break;
        default:
            // Cancel, like dismissing the question, returns to the form with the input intact.
            return;
        }
    }
    QDialog::reject();
}
