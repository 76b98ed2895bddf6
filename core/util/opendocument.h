// Opens a document, web page or mail address with the system's default
// handler, and tells the user when there is none.
#pragma once

class QUrl;

/// True when the system took `url`. Otherwise a warning names what could
/// not be opened (for a local document: where the file is) and it returns false.
bool OpenDocument(const QUrl &url);
