#pragma once

#include <QWidget>

class Browser;
class WebView;

// A pane that is one web view from edge to edge: the music pane and the games pane.
class WebPane final : public QWidget
{
    Q_OBJECT
public:
    enum class Body
    {
        AsThePageHasIt,
        FittedToTheView
    };

    WebPane(Browser &browser, const QString &viewName, Body body, QWidget *parent);

    WebView *const view;
};
