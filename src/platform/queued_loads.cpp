/*
 * Starts held page loads one after another: release() fills the queue, and releaseNext() takes
 * views from its front until one's releaseLoads() returns true, then runs again after that view's
 * loadFinished. An event filter lets a waiting view that is shown skip the queue, whatever is
 * loading at the time.
 */
#include "platform/queued_loads.h"

#include "platform/web_view.h"

#include <QEvent>
#include <QTimer>

QueuedLoads::QueuedLoads(QObject *parent) : QObject(parent) {}

void QueuedLoads::release(const QList<WebView *> &views)
{
    for (WebView *view : views) {
        view->installEventFilter(this);
        m_waiting.append(view);
    }
    if (!m_loading)
        releaseNext();
}

bool QueuedLoads::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *view = static_cast<WebView *>(watched);
        view->removeEventFilter(this);
        if (m_waiting.removeOne(view))
            view->releaseLoads();
    }
    return false;
}

void QueuedLoads::releaseNext()
{
    m_loading = nullptr;
    while (!m_waiting.isEmpty()) {
        WebView *view = m_waiting.takeFirst();
        // A view destroyed while it waited leaves a null QPointer in the queue.
        if (!view)
            continue;
        view->removeEventFilter(this);
        if (!view->releaseLoads())
            continue;
        m_loading = view;
        // Queued, so that what waited while the page loaded comes before the next one.
        connect(
            view, &WebView::loadFinished, this,
            [this] { QTimer::singleShot(0, this, &QueuedLoads::releaseNext); }, Qt::SingleShotConnection);
        return;
    }
}
