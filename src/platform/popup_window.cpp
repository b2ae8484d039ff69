#include "platform/popup_window.h"

#include "platform/web_view.h"

#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>

namespace {

constexpr QSize DefaultSize(800, 600);

// Where a blank window's opener may send it; a blank window reports none or "about:blank".
bool isAddress(const QUrl &url)
{
    return !url.isEmpty() && url.scheme() != QLatin1String("about");
}

} // namespace

PopupWindow::PopupWindow(const Services &services, QWidget *opener, const QSize &requestedSize)
    : QWidget(opener->window(), Qt::Window), m_view(new WebView(services, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (auto *openerView = qobject_cast<QWebEngineView *>(opener))
        m_openerUrl = openerView->url();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(page(), &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    connect(page(), &QWebEnginePage::windowCloseRequested, this, &QWidget::close);

    const QRect screen = opener->window()->screen()->availableGeometry();
    resize((requestedSize.isEmpty() ? DefaultSize : requestedSize).boundedTo(screen.size()));
    QRect placed(QPoint(), frameSize());
    placed.moveCenter(opener->window()->frameGeometry().center());
    placed.moveLeft(qBound(screen.left(), placed.left(), screen.right() - placed.width()));
    placed.moveTop(qBound(screen.top(), placed.top(), screen.bottom() - placed.height()));
    move(placed.topLeft());
}

void PopupWindow::open(QWebEngineNewWindowRequest &request)
{
    if (request.requestedUrl().scheme() == QLatin1String("about")) {
        showWritten(request);
        return;
    }
    // Before the view is shown: a page that has drawn anything no longer takes the engine's window.
    request.openIn(page());
    show();
}

void PopupWindow::open(const QUrl &url)
{
    page()->load(url);
    show();
}

void PopupWindow::showWritten(QWebEngineNewWindowRequest &request)
{
    // The engine cannot draw a blank window that its opener has written into (it crashes), so the
    // page it made stays unseen and the window shows a copy of what the opener wrote, at the
    // opener's address for its links; where the opener sends it next, the window follows.
    auto *written = new QWebEnginePage(page()->profile(), this);
    request.openIn(written);
    written->toHtml([window = QPointer<PopupWindow>(this),
                     written = QPointer<QWebEnginePage>(written)](const QString &html) {
        // Not once the opener has sent the window elsewhere.
        if (!window || !written || isAddress(written->url()))
            return;
        window->page()->setHtml(html, window->m_openerUrl);
        window->show();
    });
    connect(written, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
    connect(written, &QWebEnginePage::urlChanged, this, [this, written](const QUrl &url) {
        if (!isAddress(url))
            return;
        open(url);
        written->deleteLater();
    });
}

QWebEnginePage *PopupWindow::page() const
{
    return m_view->page();
}
