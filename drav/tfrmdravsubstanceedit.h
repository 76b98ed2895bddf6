// Edits one parent or metabolite: code, name and every model attribute.
// OK is refused, with the problems shown in the window, until every value
// is valid; the caller stores the result.
#pragma once

#include <drav/tdravsubstance.h>

#include <QChar>
#include <QDialog>
#include <QMap>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class TDravEditor;

class TfrmDravSubstanceEdit : public QDialog
{
    Q_OBJECT

public:
    /// `requiredModels`: the registered models, whose required attributes are marked.
    TfrmDravSubstanceEdit(const TDravEditor &editor, const TDravSubstance &substance, unsigned requiredModels,
                          QChar decimalSeparator, QWidget *parent = nullptr);

    /// The edited record; valid after the dialog was accepted.
    const TDravSubstance &Substance() const { return FSubstance; }

    void accept() override;

private:
    QWidget *AttributeGrid(unsigned requiredModels);

    const TDravEditor &FEditor;
    TDravSubstance FSubstance;
    QChar FDecimalSeparator;
    /// One edit per attribute, by attribute name (code and name included).
    QMap<QString, QLineEdit *> FEdits;
    QLabel *lblError;
    QDialogButtonBox *btnBox;
};
