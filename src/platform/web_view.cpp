#include "platform/web_view.h"

#include "platform/browser.h"
#include "platform/web_page.h"

#include <QUrl>

namespace {

QString scriptString(const QString &text)
{
    QString quoted = text;
    quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + quoted + u'\'';
}

bool isPageAddress(const QUrl &url)
{
    static const QStringList schemes = {
        QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("about"),
        QStringLiteral("ftp"),  QStringLiteral("data"),  QStringLiteral("qrc")};
    return schemes.contains(url.scheme().toLower());
}

} // namespace

WebView::WebView(Browser &browser, QWidget *parent)
    : QWebEngineView(parent), m_browser(browser), m_page(new WebPage(browser, this))
{
    setPage(m_page);
    connect(this, &QWebEngineView::loadFinished, this, [this] { Q_EMIT DocumentComplete(); });
}

void WebView::Navigate(const QString &address)
{
    if (address.isEmpty()) {
        load(QUrl(QStringLiteral("about:blank")));
        return;
    }
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) {
        m_browser.open(address);
        return;
    }
    const QUrl url(address);
    load(isPageAddress(url) ? url : QUrl::fromLocalFile(address));
}

void WebView::setSilent(bool silent)
{
    m_page->setSilent(silent);
}

bool WebView::isSilent() const
{
    return m_page->isSilent();
}

void WebView::setBodyStyle(const QString &border, const QString &overflow, const QString &margin)
{
    // Each property on its own, so that one refused assignment does not stop the others.
    const QString script = QStringLiteral("(function(){var b=document.body;if(!b)return;"
                                          "try{b.style.border=%1;}catch(e){}"
                                          "try{b.style.overflow=%2;}catch(e){}"
                                          "try{b.style.margin=%3;}catch(e){}})();")
                               .arg(scriptString(border), scriptString(overflow), scriptString(margin));
    page()->runJavaScript(script);
}

void WebView::execScript(const QString &script)
{
    page()->runJavaScript(QStringLiteral("try{%1\n}catch(e){}").arg(script));
}

QString WebView::contextMenuScript()
{
    return QStringLiteral("document.body.oncontextmenu=function()\r\n{event.returnValue=false;}");
}
