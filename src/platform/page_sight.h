#pragma once

#include <QObject>

class PageRest;
class WebView;

// Tells a view's page whether the user sees it, so that the page's document reports
// visibilityState "hidden" out of sight and the engine slows its timers. The engine by itself
// counts a view as seen whenever it is shown, even placed outside its window. Follows the show,
// hide, move and resize of the view and of the widgets it sits in, and its window's minimising;
// the page hears of it once the widgets have handled the change. A page out of sight rests, but
// for one kept shown with its window.
class PageSight final : public QObject
{
    Q_OBJECT
public:
    explicit PageSight(WebView &view);

    // The page counts as seen whenever its window is, even while the view is hidden: a pane the
    // user chose to go on playing while another pane is shown.
    void keepShownWithItsWindow();

    // Before the view sends its page elsewhere.
    void wakePage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchAncestors();
    void tellPageSoon();
    void tellPage();

    WebView &m_view;
    PageRest *m_rest;
    bool m_shownWithItsWindow = false;
    bool m_loadStarted = false;
    bool m_windowSeen = false;
    bool m_tellingQueued = false;
};
