/*
 * Decodes the GBK page once and builds, for each failure, a script that rewrites the document and
 * then fills in its parts by their ids. The page and the values travel as one JSON array, which
 * apply spreads over the function's two parameters, so that quotes and line breaks in them cannot
 * end a script string.
 */
#include "platform/offline_page.h"

#include "core/gbk_codec.h"
#include "platform/load_failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

OfflinePage::OfflinePage(QByteArrayView gbkPage) : m_html(GbkCodec::decode(gbkPage)) {}

QString OfflinePage::script(const LoadFailure &failure, const QUrl &address, Offer offer) const
{
    // The address goes in twice: toDisplayString leaves out a password and is for reading, while
    // the fully encoded form is what the link opens.
    const QJsonObject filled{{QStringLiteral("cause"), failure.text()},
                             {QStringLiteral("address"), address.toDisplayString()},
                             {QStringLiteral("link"), address.toString(QUrl::FullyEncoded)},
                             {QStringLiteral("back"), offer.back},
                             {QStringLiteral("insecureVisit"), offer.insecureVisit}};
    // A page that lacks one of the parts still shows the others.
    return QStringLiteral("(function(html,page){document.open();document.write(html);document.close();"
                          "function part(id,fill){var e=document.getElementById(id);if(e)fill(e);}"
                          "part('cause',function(e){e.textContent=page.cause;});"
                          "part('address',function(e){e.textContent=page.address;});"
                          "part('retry',function(e){e.hidden=page.back;});"
                          "part('back',function(e){e.hidden=!page.back;});"
                          "part('insecure',function(e){e.hidden=!page.insecureVisit;});"
                          "part('proceed',function(e){if(page.insecureVisit)e.href=page.link;});"
                          "}).apply(null,%1);")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{m_html, filled}).toJson(QJsonDocument::Compact)));
}
