#pragma once

#include <QString>
#include <QWebEngineUrlRequestInterceptor>

class AppDir;

// Keeps the program's local pages (file: addresses) to what they show. Their scripts make no
// request of their own, to a local file or the network: no fetch, XMLHttpRequest, WebSocket,
// beacon or worker. And no page loads a local file beyond the program's shipped pages, pictures
// and styles, so that neither a frame nor a picture lets a script read the rest of the disk or
// the user's notes. What the user opens in a view is never refused.
class LocalPageGuard final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    LocalPageGuard(const AppDir &appDir, QObject *parent);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    bool isShipped(const QUrl &localFile) const;

    QString m_shippedRoot; // the Data folder
    QString m_notes;       // the user's notes, which may lie inside it
};
