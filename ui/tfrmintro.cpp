/*
 * Fills a read-only browser with an HTML document from the program folder while the dialog is
 * constructed, so a later change to the document shows only in a new window.
 */
#include "tfrmintro.h"

#include <util/messages.h>
#include <util/plovadir.h>

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TfrmIntro::TfrmIntro(QWidget *parent)
    : QDialog(parent)
    , edtIntro(new QTextBrowser(this))
{
    setWindowTitle(tr("Introduction to PLOVA"));
    resize(640, 520);
    edtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtIntro->setOpenExternalLinks(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("&Close"));
    // A Close button has the reject role, so the box raises rejected when it is clicked.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edtIntro);
    layout->addWidget(buttons);

    // The file name is joined on without a separator, so GetPlovaDir has to return a path that
    // ends in one.
    QFile file(GetPlovaDir() + QStringLiteral("PlovaIntro.html"));
    if (file.open(QIODevice::ReadOnly))
        edtIntro->setHtml(QString::fromUtf8(file.readAll()));
    else
        ShowErrorBox(tr("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
}

QString TfrmIntro::Text() const
{
    return edtIntro->toPlainText();
}
