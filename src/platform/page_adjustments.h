#pragma once

#include "platform/web_view.h"

// The program's own pages fill their view: no border, no scroll bars, no margin.
inline void fitBodyToView(WebView &view)
{
    view.setBodyStyle(QStringLiteral("0px"), QStringLiteral("hidden"), QStringLiteral("0px"));
}
