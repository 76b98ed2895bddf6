#include "tqtmessageservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QWidget *Parent()
{
    return QApplication::activeWindow();
}

// The kind of box, and whose it is among the user's windows.
QString Title(const QString &kind)
{
    return QStringLiteral("PLOVA - ") + kind;
}

} // namespace

void TQtMessageService::Warning(const QString &text)
{
    QMessageBox::warning(Parent(), Title(QObject::tr("Warning")), text);
}

void TQtMessageService::Information(const QString &text)
{
    QMessageBox::information(Parent(), Title(QObject::tr("Information")), text);
}

bool TQtMessageService::Ask(const QString &text)
{
    return QMessageBox::question(Parent(), Title(QObject::tr("Confirm")), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

TYesNoCancel TQtMessageService::AskYesNoCancel(const QString &text)
{
    switch (QMessageBox::question(Parent(), Title(QObject::tr("Confirm")), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return TYesNoCancel::Yes;
    case QMessageBox::No:
        return TYesNoCancel::No;
    default:
        return TYesNoCancel::Cancel;
    }
}

bool TQtMessageService::Confirm(const QString &text)
{
    return QMessageBox::question(Parent(), Title(QObject::tr("Confirm")), text,
                                 QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void TQtMessageService::Error(const QString &text)
{
    QMessageBox::critical(Parent(), Title(QObject::tr("Error")), text);
}

bool TQtMessageService::ErrorOkCancel(const QString &text)
{
    return QMessageBox::critical(Parent(), Title(QObject::tr("Error")), text, QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

QString TQtMessageService::ChooseDirectory(const QString &title, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(Parent(), title, startFolder);
}

QString TQtMessageService::ChooseOpenFile(const QString &title, const QString &startFolder,
                                          const QString &filter)
{
    return QFileDialog::getOpenFileName(Parent(), title, startFolder, filter);
}

QString TQtMessageService::ChooseSaveFile(const QString &title, const QString &startFile,
                                          const QString &filter)
{
    return QFileDialog::getSaveFileName(Parent(), title, startFile, filter);
}

QString TQtMessageService::AskPassword(const QString &text)
{
    return QInputDialog::getText(Parent(), Title(QStringLiteral("Password")), text, QLineEdit::Password);
}
