#include "platform/web_view_keys.h"

#include "platform/find_bar.h"
#include "platform/zoom_steps.h"

#include <QShortcut>
#include <QWebEngineHistory>
#include <QWebEngineView>

WebViewKeys::WebViewKeys(QWebEngineView &view) : QObject(&view), m_view(view)
{
    add({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { m_view.setZoomFactor(ZoomSteps::zoomedIn(m_view.zoomFactor())); });
    add({QKeySequence::ZoomOut}, [this] { m_view.setZoomFactor(ZoomSteps::zoomedOut(m_view.zoomFactor())); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { m_view.setZoomFactor(ZoomSteps::Normal); });
    // Named keys rather than the platform's Back and Refresh, which on Windows add Backspace and
    // on Linux Ctrl+R, keys pages use for themselves.
    add({QKeySequence(Qt::ALT | Qt::Key_Left)}, [this] { goTo(m_view.history()->backItem()); });
    add({QKeySequence(Qt::ALT | Qt::Key_Right)}, [this] { goTo(m_view.history()->forwardItem()); });
    add({QKeySequence(Qt::Key_F5)}, [this] { m_view.reload(); });
    add({QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { find(); });

    QShortcut *stop = add({QKeySequence(Qt::Key_Escape)}, [this] { m_view.stop(); });
    // Only a load takes Esc from the page.
    stop->setEnabled(false);
    connect(&m_view, &QWebEngineView::loadStarted, stop, [stop] { stop->setEnabled(true); });
    connect(&m_view, &QWebEngineView::loadFinished, stop, [stop] { stop->setEnabled(false); });
}

template <class Action> QShortcut *WebViewKeys::add(const QList<QKeySequence> &keys, Action action)
{
    // The view's page widget, its child, holds the focus.
    auto *shortcut = new QShortcut(&m_view);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
    return shortcut;
}

void WebViewKeys::goTo(const QWebEngineHistoryItem &item)
{
    // The blank page is where the program parks a view between its pages (the TV pane between
    // visits), never a page the user went to.
    if (item.isValid() && item.url() != QUrl(QStringLiteral("about:blank")))
        m_view.history()->goToItem(item);
}

void WebViewKeys::find()
{
    if (!m_findBar)
        m_findBar = new FindBar(m_view);
    m_findBar->open();
}
