// Parts the library's edit dialogs share: the problem line and OK/Cancel.
#pragma once

class QDialog;
class QDialogButtonBox;
class QLabel;

/// A hidden, red, word-wrapped label named "lblError" for what is wrong with the form.
QLabel *MakeProblemLabel();
/// OK and Cancel, named "btnBox", wired to the dialog's accept and reject.
QDialogButtonBox *MakeOkCancel(QDialog &dialog);
