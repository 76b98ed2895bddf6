/*
 * Reads a file whole, decodes it and keeps the text in the edit field, which is also the source
 * for printing. A print therefore shows what was loaded, even if the file has changed on disk
 * since.
 */
#include "tfrmfileview.h"
#include "ui_tfrmfileview.h"

#include <ui/printtext.h>
#include <util/messages.h>

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QStringDecoder>

namespace {

// The program's own files are 8-bit; a file in UTF-8 is shown as such.
QString DecodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Plain ASCII reads the same either way. A byte 0xE9 followed by a plain letter is an error in
    // UTF-8, and then the whole file is read as Latin-1.
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

TfrmFileView::TfrmFileView(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmFileView>())
{
    ui->setupUi(this);
    ui->edtFile->setFont(FixedPitchFont());
    setWindowState(Qt::WindowMaximized);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TfrmFileView::btnPrintClick);
}

TfrmFileView::~TfrmFileView() = default;

void TfrmFileView::setFileName(const QString &name)
{
    QFile file(name);
    // isFile turns folders away; Text mode makes each CR LF a single line feed.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Warning(tr("File: \"%1\" not found").arg(name));
        FFileName.clear();
        ui->edtFile->clear();
        return;
    }
    FFileName = name;
    setWindowTitle(QStringLiteral("File view of: ") + name);
    ui->edtFile->setPlainText(DecodeText(file.readAll()));
}

void TfrmFileView::PrintText(QPrinter &printer) const
{
    // The orientation must be set before printing, because the text is laid out to the page.
    printer.setPageOrientation(QPageLayout::Landscape);
    PrintFixedPitchText(printer, FFileName, ui->edtFile->toPlainText());
}

void TfrmFileView::btnPrintClick()
{
    QPrinter printer;
    if (ChoosePrinter(this, printer))
        PrintText(printer);
}

void ViewTextFile(const QString &path, QWidget *parent)
{
    TfrmFileView window(parent);
    window.setFileName(path);
    window.exec();
}
