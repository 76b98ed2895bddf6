// Parts the library's edit dialogs share: the problem line, OK/Cancel and
// value fields that show their longest value.
#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QString;

/// A hidden, red, word-wrapped label named "lblError" for what is wrong with the form.
QLabel *MakeProblemLabel();
/// OK and Cancel, named "btnBox", wired to the dialog's accept and reject.
QDialogButtonBox *MakeOkCancel(QDialog &dialog);
/// Makes `edit` wide enough to show `longest` whole.
void FitToText(QLineEdit &edit, const QString &longest);
