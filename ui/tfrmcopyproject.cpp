/*
 * Shows the old project's texts beside two editable proposals, which the caller reads back through
 * the getters after the dialog is accepted. Every change of a proposal passes through one handler
 * that resets the length limit and strips characters outside ASCII.
 */
#include "tfrmcopyproject.h"
#include "ui_tfrmcopyproject.h"

#include <ui/processextendedascii.h>

#include <algorithm>

namespace {

constexpr int cNameLength = 20;
constexpr int cDescriptionLength = 100;

const QString cCopyOf = QStringLiteral("Copy_of_");

/// The user may type at most `length` characters; a longer proposal stays
/// as it is and may only get shorter (setText would cut it to the limit).
void LimitTyping(QLineEdit *edit, int length, const QString &proposal)
{
    // With a limit of 20, a proposal of 25 characters allows 25; cut to 22 it allows 22, and below
    // 20 the limit stays 20. Connected before setText, so the proposal itself is stripped too.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, length](const QString &text) {
        edit->setMaxLength(std::max<int>(length, text.size()));
        ProcessExtendedAscii(edit);
    });
    edit->setMaxLength(std::max<int>(length, proposal.size()));
    edit->setText(proposal);
}

} // namespace

TfrmCopyProject::TfrmCopyProject(const QString &name, const QString &description, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TfrmCopyProject>())
{
    ui->setupUi(this);
    ui->edtName->setText(name);
    ui->edtDescription->setText(description);
    LimitTyping(ui->edtNewName, cNameLength, cCopyOf + name);
    LimitTyping(ui->edtNewDescription, cDescriptionLength, cCopyOf + description);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui->edtNewName->setFocus();
}

TfrmCopyProject::~TfrmCopyProject() = default;

QString TfrmCopyProject::NewName() const
{
    return ui->edtNewName->text();
}

QString TfrmCopyProject::NewDescription() const
{
    return ui->edtNewDescription->text();
}
