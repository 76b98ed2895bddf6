// Edits one link: which metabolite a parent forms, in which compartment and
// with which formation fraction. OK is refused while the link breaks a rule.
#pragma once

#include <drav/tdravlink.h>
#include <drav/tdravsubstance.h>

#include <QChar>
#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class TDravEditor;

class TfrmDravLinkEdit : public QDialog
{
    Q_OBJECT

public:
    /// `replacing` is the link being edited, empty for a new one; `candidates`
    /// the metabolites the parent may form.
    TfrmDravLinkEdit(const TDravEditor &editor, const TDravSubstance &parent,
                     const std::vector<TDravSubstance> &candidates, const std::optional<TDravLink> &replacing,
                     QChar decimalSeparator, QWidget *parentWidget = nullptr);

    /// The edited link; valid after the dialog was accepted.
    const TDravLink &Link() const { return FLink; }
    const std::optional<TDravLink> &Replacing() const { return FReplacing; }

    void accept() override;

private:
    const TDravEditor &FEditor;
    QString FParentGuid;
    std::optional<TDravLink> FReplacing;
    QChar FDecimalSeparator;
    TDravLink FLink;
    QComboBox *cmbMetabolite;
    QComboBox *cmbCompartment;
    QLineEdit *edtFraction;
    QLabel *lblError;
    QDialogButtonBox *btnBox;
};
