#pragma once

#include "platform/web_view.h"
#include "platform/zoomed_body_scrolling.h"

// The program's own pages fill their view: no border, no scroll bars, no margin; zoomed in, they
// scroll again.
inline void fitBodyToView(WebView &view)
{
    view.setBodyStyle(QStringLiteral("0px"), QStringLiteral("hidden"), QStringLiteral("0px"));
    view.execScript(zoomedBodyScrollingScript(view.devicePixelRatioF()));
}
