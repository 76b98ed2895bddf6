// The log window of the schema upgrade: shows each step as it runs, then
// waits until the user chooses to continue opening the database.
#pragma once

#include <DBUpdater/idbupdatelog.h>

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TfrmDBUpdateLog final : public QDialog, public IDBUpdateLog
{
    Q_OBJECT

public:
    explicit TfrmDBUpdateLog(QWidget *parent = nullptr);

    void SetApplicationTitle(const QString &title) override;
    void AddText(const QString &line) override;
    /// Shows the window modally, its button enabled, until it is pressed.
    void Finish() override;

    /// Refused until the button is enabled.
    void reject() override;

private:
    QPlainTextEdit *edtLog;
    QPushButton *btnContinue;
};
