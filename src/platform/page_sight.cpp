#include "platform/page_sight.h"

#include "platform/page_rest.h"
#include "platform/web_view.h"

#include <QEvent>
#include <QWebEnginePage>

#include <utility>

PageSight::PageSight(WebView &view) : QObject(&view), m_view(view), m_rest(new PageRest(*view.page()))
{
    watchAncestors();
    // The engine sets the page visible by itself too, when the view is shown and when a page's
    // first load makes its renderer: the view has the last word.
    connect(view.page(), &QWebEnginePage::visibleChanged, this, &PageSight::tellPageSoon);
    connect(view.page(), &QWebEnginePage::loadStarted, this, [this] {
        m_loadStarted = true;
        tellPageSoon();
    });
}

void PageSight::keepShownWithItsWindow()
{
    m_shownWithItsWindow = true;
    tellPage();
}

void PageSight::wakePage()
{
    m_rest->wake();
}

void PageSight::watchAncestors()
{
    // Installing again only moves the filter to the front, so each widget has it once.
    for (QWidget *widget = &m_view; widget; widget = widget->parentWidget())
        widget->installEventFilter(this);
}

bool PageSight::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // The view may have been moved into other widgets since it was made.
        if (watched == &m_view)
            watchAncestors();
        [[fallthrough]];
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        tellPageSoon();
        break;
    default:
        break;
    }
    return false;
}

void PageSight::tellPageSoon()
{
    // After the widgets' own handling, in which the engine sets the page visible or hidden.
    if (!std::exchange(m_tellingQueued, true))
        QMetaObject::invokeMethod(this, &PageSight::tellPage, Qt::QueuedConnection);
}

void PageSight::tellPage()
{
    m_tellingQueued = false;
    const QWidget *window = m_view.window();
    const bool windowInSight = window->isVisible() && !window->isMinimized();
    const bool inSight = m_view.isInSight();
    // A page shown before it has been sent anywhere would make a blank document, and a renderer for
    // it, of its own: it is shown once its first load starts.
    m_view.page()->setVisible(m_loadStarted && (inSight || (m_shownWithItsWindow && windowInSight)));
    m_windowSeen = m_windowSeen || windowInSight;
    // The music the user chose plays on, even while the window is away.
    m_rest->follow(inSight || m_shownWithItsWindow, m_windowSeen && !windowInSight && !m_shownWithItsWindow);
}
