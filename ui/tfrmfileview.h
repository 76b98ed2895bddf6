// The file view window: shows a text file read-only and prints it.
#pragma once

#include <QDialog>

#include <memory>

class QPrinter;

namespace Ui {
class TfrmFileView;
}

class TfrmFileView : public QDialog
{
    Q_OBJECT

public:
    /// Opens maximised, with no file.
    explicit TfrmFileView(QWidget *parent = nullptr);
    ~TfrmFileView() override;

    /// Shows the file's text and names it in the caption. A missing file is
    /// reported with a warning and leaves the window without file and text.
    void setFileName(const QString &name);
    /// The file shown; empty when none.
    QString FileName() const { return FFileName; }

    /// Switches the printer to landscape and prints the text as one
    /// document titled with the file name.
    void PrintText(QPrinter &printer) const;

private:
    void btnPrintClick();

    std::unique_ptr<Ui::TfrmFileView> ui;
    QString FFileName;
};

/// Shows the file view window modally with the file at `path`.
void ViewTextFile(const QString &path, QWidget *parent = nullptr);
