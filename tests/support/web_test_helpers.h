#pragma once

#include "platform/web_view.h"
#include "support/wait_until.h"

#include <QWebEnginePage>

// Runs a script in the view's page and waits for its answer.
inline QVariant evaluate(WebView *view, const QString &script)
{
    QVariant result;
    bool done = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!waitUntil([&] { return done; }, 15000))
        return QStringLiteral("<no answer>");
    return result;
}

// Waits until the view has finished loading the given address.
inline bool waitForPage(WebView *view, const QUrl &url)
{
    return waitUntil([&] {
        return view->url() == url &&
               evaluate(view, "document.readyState").toString() == QLatin1String("complete");
    });
}

// Waits until the script's answer, as text, is the expected one.
inline bool waitForScript(WebView *view, const QString &script, const QString &expected)
{
    return waitUntil([&] { return evaluate(view, script).toString() == expected; });
}
