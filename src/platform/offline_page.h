#pragma once

#include <QByteArrayView>
#include <QString>

class LoadFailure;
class QUrl;

// The program's own page for a site that cannot be reached. It is written over the engine's error
// page, into the failed load's own history entry, so that going back leaves it at once, the page's
// reload (重试) asks the site again and the view still shows the address that was asked for.
class OfflinePage
{
public:
    // What the page offers beside 重试.
    struct Offer
    {
        bool back = false;          // 返回 to the page before, in place of 重试
        bool insecureVisit = false; // a link to the address in spite of its certificate
    };

    OfflinePage() = default;
    explicit OfflinePage(QByteArrayView gbkPage);

    bool isEmpty() const { return m_html.isEmpty(); }

    // The script that writes the page over the engine's error page and fills in the cause and the
    // address; both go in as text, so that no character of an address can become markup.
    QString script(const LoadFailure &failure, const QUrl &address, Offer offer) const;

private:
    QString m_html;
};
