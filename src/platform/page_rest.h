#pragma once

#include <QObject>

#include <chrono>

class QTimer;
class QWebEnginePage;

// Puts a page the user does not see to rest: frozen as soon as the engine allows it (its scripts
// and timers stop), discarded once it has been out of sight for a long time (its renderer's memory
// for it is given back). The engine wakes it when it is seen again, a discarded page reloading its
// address with its history.
class PageRest final : public QObject
{
    Q_OBJECT
public:
    explicit PageRest(QWebEnginePage &page);

    // Out of sight the page rests, once it has been seen or while its window, once shown, is away:
    // a page that has never been shown goes on as it started until then (a game's tune, the
    // counter's count). Back in sight it is woken at once.
    void follow(bool inSight, bool windowAway);

    // A page sent elsewhere must be awake to leave (its unload handlers run) and to load; it rests
    // again once the load has ended.
    void wake();

    // How long a page stays frozen out of sight before it is discarded.
    void setDiscardAfter(std::chrono::milliseconds delay);

private:
    void activate();
    void rest();

    QWebEnginePage &m_page;
    std::chrono::milliseconds m_discardAfter = std::chrono::minutes(10);
    QTimer *m_discardTimer = nullptr; // made the first time the page goes out of sight
    bool m_outOfSight = false;
    bool m_seen = false;
    bool m_discardDue = false;
    bool m_loadAwake = false; // woken for a load until it ends
};
