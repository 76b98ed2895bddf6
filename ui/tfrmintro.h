// The introduction window: the program folder's PlovaIntro document, read-only.
#pragma once

#include <QDialog>

class QTextBrowser;

class TfrmIntro : public QDialog
{
    Q_OBJECT

public:
    /// Reads PlovaIntro.html of the program folder; when it cannot be read
    /// the read error is shown and the window stays empty.
    explicit TfrmIntro(QWidget *parent = nullptr);

    QString Text() const;

private:
    QTextBrowser *edtIntro;
};
