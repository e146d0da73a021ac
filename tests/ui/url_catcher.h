// Receives the addresses the window opens, through the real opening path
// (QDesktopServices::setUrlHandler), so a test can read them.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};
