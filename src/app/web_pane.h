#pragma once

#include <QWidget>

class WebView;
struct Services;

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

    WebPane(const Services &services, const QString &viewName, Body body, QWidget *parent);

    void loadStartPage(const QString &address);
    // The view shows this local page when the address cannot be reached.
    void useOfflinePage(const QString &localPagePath);
    // The page goes on as seen while another pane is shown, as long as the window is in sight.
    void keepPlayingWhileHidden();

private:
    WebView *const view;
};
