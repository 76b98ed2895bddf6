/*
 * Hands a URL to the desktop and, when that is refused, picks the warning that fits: a local file
 * that is missing, a local file without a program, or another kind of address.
 */
#include "opendocument.h"

#include <util/messages.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool OpenDocument(const QUrl &url)
{
    // True means that the desktop accepted the request, not that the document is on the screen.
    if (QDesktopServices::openUrl(url))
        return true;
    if (url.isLocalFile()) {
        const QString file = QDir::toNativeSeparators(url.toLocalFile());
        // Existence is tested only after the refusal, to choose the text; `file` has native
        // separators and serves for display.
        if (!QFileInfo::exists(url.toLocalFile()))
            Warning(QCoreApplication::translate(
                        "opendocument", "The document %1 could not be opened: the file does not exist.")
                        .arg(file));
        else
            Warning(QCoreApplication::translate(
                        "opendocument",
                        "The document could not be opened: no program to show it was found.\n\n"
                        "The file is at %1")
                        .arg(file));
    } else {
        Warning(QCoreApplication::translate("opendocument",
                                            "%1 could not be opened: no program for it was found.\n\n"
                                            "Please open it yourself.")
                    .arg(url.toString()));
    }
    return false;
}
