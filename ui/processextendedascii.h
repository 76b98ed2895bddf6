// Keeps a text field plain ASCII while the user types.
#pragma once

class QLineEdit;

/// Strips characters of code 128 or more from `edit`'s text, if it holds any,
/// and puts the caret one position before where it was. Call on every change.
void ProcessExtendedAscii(QLineEdit *edit);
