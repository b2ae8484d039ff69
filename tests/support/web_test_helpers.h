#pragma once

#include "platform/web_view.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWebEnginePage>

// A page that counts in its title, twenty times a second while it runs at full speed.
constexpr QByteArrayView countingPage = "<html><head><title>0</title></head><body>count<script>var n=0;"
                                        "setInterval(function(){document.title=String(++n);},50);"
                                        "</script></body></html>";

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

// Clicks the middle of a page element with the mouse, as the user would.
inline void clickElement(WebView *view, const QString &elementId)
{
    const QVariantList centre =
        evaluate(view,
                 QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                "return [r.left+r.width/2,r.top+r.height/2];})()")
                     .arg(elementId))
            .toList();
    QVERIFY2(centre.size() == 2, qPrintable(elementId));
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(centre[0].toInt(), centre[1].toInt()));
}

// Right-clicks the page at the point and returns the context menu it shows. A click that comes
// while a loaded machine's renderer is not yet taking input is lost; then the user clicks again.
inline QMenu *openContextMenu(WebView *view, const QPoint &at)
{
    QMenu *menu = nullptr;
    const auto shownMenu = [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *shown = qobject_cast<QMenu *>(widget); shown && shown->isVisible())
                menu = shown;
        }
        return menu != nullptr;
    };
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
        QTest::mouseMove(view->focusProxy(), at);
        QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, at);
        waitUntil(shownMenu, 5000);
    }
    return menu;
}
