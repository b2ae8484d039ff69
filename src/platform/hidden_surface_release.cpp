#include "platform/hidden_surface_release.h"

#include <QChildEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QWebEngineView>

HiddenSurfaceRelease::HiddenSurfaceRelease(QWebEngineView &view) : QObject(&view)
{
    view.installEventFilter(this);
}

bool HiddenSurfaceRelease::eventFilter(QObject *, QEvent *event)
{
    // The engine makes the drawing widget when the view is first shown, and anew for another
    // renderer; it is polished before its first paint.
    if (event->type() == QEvent::ChildPolished) {
        if (auto *surface = qobject_cast<QQuickWidget *>(static_cast<QChildEvent *>(event)->child())) {
            surface->quickWindow()->setPersistentSceneGraph(false);
            surface->quickWindow()->setPersistentGraphics(false);
        }
    }
    return false;
}
