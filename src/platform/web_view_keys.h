#pragma once

#include <QObject>

class FindBar;
class QKeySequence;
class QShortcut;
class QWebEngineHistoryItem;
class QWebEngineView;

// The keys a browser's view answers, for the view that has the focus: Ctrl+plus, Ctrl+minus and
// Ctrl+0 zoom in the steps of the engine's Ctrl+wheel; Alt+Left and Alt+Right go back and
// forward; F5 reloads; Esc stops a load (and otherwise reaches the page); Ctrl+F opens the find
// bar, built the first time it is asked for.
class WebViewKeys final : public QObject
{
    Q_OBJECT
public:
    explicit WebViewKeys(QWebEngineView &view);

private:
    template <class Action> QShortcut *add(const QList<QKeySequence> &keys, Action action);
    void goTo(const QWebEngineHistoryItem &item);
    void find();

    QWebEngineView &m_view;
    FindBar *m_findBar = nullptr;
};
