// Edits one parent or metabolite: code, name and every model attribute, each
// shown with its description, unit and range; yes/no attributes as check
// boxes. OK is refused, with the problems shown in the window, until every
// value is valid; the caller stores the result. A locked record is shown
// read-only, with Close only. Closing with typed changes asks whether to
// save them first.
#pragma once

#include <drav/tdravsubstance.h>

#include <QChar>
#include <QDialog>
#include <QMap>
#include <QMessageBox>

#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class TDravEditor;

class TfrmDravSubstanceEdit : public QDialog
{
    Q_OBJECT

public:
    enum class TMode { Edit, View };

    /// `requiredModels`: the registered models, whose required attributes are marked.
    TfrmDravSubstanceEdit(const TDravEditor &editor, const TDravSubstance &substance, unsigned requiredModels,
                          QChar decimalSeparator, TMode mode = TMode::Edit, QWidget *parent = nullptr);

    /// The edited record; valid after the dialog was accepted.
    const TDravSubstance &Substance() const { return FSubstance; }

    /// The question before closing with changes: Yes, No or Cancel (a
    /// message box unless replaced).
    using TSaveQuestion = std::function<QMessageBox::StandardButton(const QString &question)>;
    void SetSaveQuestion(TSaveQuestion ask) { FAskSave = std::move(ask); }

    void accept() override;
    void reject() override;

private:
    QWidget *AttributeGrid(unsigned requiredModels);
    /// The typed texts by attribute name, a check box's as the value it stands for.
    QMap<QString, QString> Entered() const;

    const TDravEditor &FEditor;
    TDravSubstance FSubstance;
    QChar FDecimalSeparator;
    TMode FMode;
    /// One field per attribute, by attribute name (code and name included).
    QMap<QString, QLineEdit *> FEdits;
    QMap<QString, QCheckBox *> FChecks;
    /// What the fields held when the form opened.
    QMap<QString, QString> FShown;
    TSaveQuestion FAskSave;
    QLabel *lblError;
    QDialogButtonBox *btnBox;
};
