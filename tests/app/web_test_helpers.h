#pragma once

#include "web_view.h"

#include <QTest>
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
    if (!QTest::qWaitFor([&] { return done; }, 15000))
        return QStringLiteral("<no answer>");
    return result;
}

// Waits until the view has finished loading the given address.
inline bool waitForPage(WebView *view, const QUrl &url)
{
    return QTest::qWaitFor(
        [&] { return view->url() == url && !evaluate(view, "document.readyState === 'complete'").isNull() &&
                     evaluate(view, "document.readyState").toString() == QLatin1String("complete"); },
        20000);
}
