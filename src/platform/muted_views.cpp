#include "platform/muted_views.h"

#include "platform/web_view.h"

#include <QApplication>
#include <QWebEnginePage>

#include <utility>

void MutedViews::muteAll()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QList<WebView *> views = window->findChildren<WebView *>();
        if (auto *view = qobject_cast<WebView *>(window))
            views.append(view);
        // A dialog is both a window and a child of its owner; its views are muted once.
        for (WebView *view : views) {
            if (view->page()->isAudioMuted())
                continue;
            view->page()->setAudioMuted(true);
            m_muted.append(view);
        }
    }
}

void MutedViews::restore()
{
    for (const QPointer<WebView> &view : std::exchange(m_muted, {})) {
        if (view)
            view->page()->setAudioMuted(false);
    }
}
