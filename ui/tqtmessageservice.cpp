/*
 * Shows messages and questions as modal Qt dialogs that return once the user has answered. The
 * boxes go through Show, which sets title, parent and width; the public methods choose icon, kind
 * and buttons and turn the pressed button into a bool or TYesNoCancel. File, folder and password
 * prompts use Qt's static dialogs and return an empty string when cancelled.
 */
#include "tqtmessageservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QWidget *Parent()
{
    // Null while none of the program's windows is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

// A box titled with its kind and whose it is among the user's windows.
QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString &kind, const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    QMessageBox box(icon, QStringLiteral("PLOVA - ") + kind, text, buttons, Parent());
    // A box is as wide as its text, which can be shorter than its title;
    // room for the title and the title bar's buttons.
    constexpr int cTitleBarButtons = 120;
    // QMessageBox lays itself out with a QGridLayout; with another layout the widening is skipped.
    // The spacer takes a new bottom row across the columns: a title 180 pixels wide asks for 300
    // pixels of width and no height.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(box.fontMetrics().horizontalAdvance(box.windowTitle()) + cTitleBarButtons, 0,
                            QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void TQtMessageService::Warning(const QString &text)
{
    Show(QMessageBox::Warning, QObject::tr("Warning"), text);
}

void TQtMessageService::Information(const QString &text)
{
    Show(QMessageBox::Information, QObject::tr("Information"), text);
}

bool TQtMessageService::Ask(const QString &text)
{
    // Escape counts as No, the only button with the No role, and gives false.
    return Show(QMessageBox::Question, QObject::tr("Confirm"), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

TYesNoCancel TQtMessageService::AskYesNoCancel(const QString &text)
{
    switch (Show(QMessageBox::Question, QObject::tr("Confirm"), text,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return TYesNoCancel::Yes;
    case QMessageBox::No:
        return TYesNoCancel::No;
    // Also reached by Escape, which stands for Cancel.
    default:
        return TYesNoCancel::Cancel;
    }
}

bool TQtMessageService::Confirm(const QString &text)
{
    // Escape stands for Cancel here too and gives false.
    return Show(QMessageBox::Question, QObject::tr("Confirm"), text, QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void TQtMessageService::Error(const QString &text)
{
    Show(QMessageBox::Critical, QObject::tr("Error"), text);
}

bool TQtMessageService::ErrorOkCancel(const QString &text)
{
    return Show(QMessageBox::Critical, QObject::tr("Error"), text, QMessageBox::Ok | QMessageBox::Cancel)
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
    // Qt itself asks for confirmation when an existing file is picked.
    return QFileDialog::getSaveFileName(Parent(), title, startFile, filter);
}

QString TQtMessageService::AskPassword(const QString &text)
{
    // isEmpty does not tell a cancelled prompt from an empty password.
    return QInputDialog::getText(Parent(), QStringLiteral("PLOVA - Password"), text, QLineEdit::Password);
}
