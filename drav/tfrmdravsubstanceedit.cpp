#include "tfrmdravsubstanceedit.h"

#include <drav/editdialogparts.h>
#include <drav/tdravattributes.h>
#include <drav/tdraveditor.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

TfrmDravSubstanceEdit::TfrmDravSubstanceEdit(const TDravEditor &editor, const TDravSubstance &substance,
                                             unsigned requiredModels, QChar decimalSeparator, QWidget *parent)
    : QDialog(parent)
    , FEditor(editor)
    , FSubstance(substance)
    , FDecimalSeparator(decimalSeparator)
{
    const QString kind = substance.IsParent() ? tr("parent") : tr("metabolite");
    setWindowTitle(substance.Code().isEmpty() ? tr("New %1").arg(kind)
                                              : tr("%1 (%2)").arg(substance.Code(), kind));

    auto *identity = new QFormLayout;
    for (const QString &name : {cAttrCode, cAttrName}) {
        auto *edit = new QLineEdit(
            TDravValues::Display(TDravAttributes::Get(name), substance.Values.value(name), decimalSeparator));
        edit->setObjectName(name == cAttrCode ? QStringLiteral("edtCode") : QStringLiteral("edtName"));
        FEdits.insert(name, edit);
        identity->addRow(name == cAttrCode ? tr("Code") : tr("Name"), edit);
    }
    identity->addRow(tr("GUID"), new QLabel(substance.GUID));

    auto *scroll = new QScrollArea;
    scroll->setWidget(AttributeGrid(requiredModels));
    scroll->setWidgetResizable(true);

    lblError = MakeProblemLabel();
    btnBox = MakeOkCancel(*this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addWidget(scroll, 1);
    layout->addWidget(lblError);
    layout->addWidget(btnBox);
    resize(860, 640);
}

QWidget *TfrmDravSubstanceEdit::AttributeGrid(unsigned requiredModels)
{
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    const QStringList headings{tr("Attribute"), tr("Value"), tr("Unit"), tr("Range"), tr("Required by")};
    for (int column = 0; column < headings.size(); ++column)
        layout->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(headings.at(column))), 0, column);
    int row = 1;
    for (const TDravAttribute &attribute : TDravAttributes::All()) {
        if (attribute.Role != TDravRole::Model)
            continue;
        auto *label = new QLabel(attribute.Name);
        label->setToolTip(attribute.Description);
        if (attribute.RequiredBy & requiredModels)
            label->setStyleSheet(QStringLiteral("font-weight: bold"));
        auto *edit = new QLineEdit(
            TDravValues::Display(attribute, FSubstance.Values.value(attribute.Name), FDecimalSeparator));
        edit->setObjectName(QStringLiteral("edt") + attribute.Name);
        edit->setToolTip(attribute.Description);
        FEdits.insert(attribute.Name, edit);
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, 1);
        layout->addWidget(new QLabel(attribute.Unit), row, 2);
        layout->addWidget(new QLabel(TDravAttributes::RangeText(attribute)), row, 3);
        layout->addWidget(new QLabel(TDravAttributes::ModelNames(attribute.RequiredBy)), row, 4);
        ++row;
    }
    layout->setRowStretch(row, 1);
    return grid;
}

void TfrmDravSubstanceEdit::accept()
{
    QMap<QString, QString> entered;
    for (auto edit = FEdits.cbegin(); edit != FEdits.cend(); ++edit)
        entered.insert(edit.key(), edit.value()->text());
    QStringList problems;
    const TDravSubstance result = FEditor.Compose(FSubstance, entered, FDecimalSeparator, problems);
    if (!problems.isEmpty()) {
        lblError->setText(problems.join(QLatin1Char('\n')));
        lblError->show();
        return;
    }
    FSubstance = result;
    QDialog::accept();
}
