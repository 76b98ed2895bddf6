// Takes the place of the system's default handler for the URL schemes it is
// registered for (QDesktopServices::setUrlHandler(scheme, &recorder, "Open")).
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class TUrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl &url) { Urls << url; }
};
