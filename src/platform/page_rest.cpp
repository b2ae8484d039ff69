#include "platform/page_rest.h"

#include <QTimer>
#include <QWebEnginePage>

using LifecycleState = QWebEnginePage::LifecycleState;

PageRest::PageRest(QWebEnginePage &page) : QObject(&page), m_page(page)
{
    // The engine keeps a page awake while it loads, plays sound or has a window it opened; it says
    // when that has ended.
    connect(&m_page, &QWebEnginePage::recommendedStateChanged, this, &PageRest::rest);
    connect(&m_page, &QWebEnginePage::loadFinished, this, [this] {
        m_loadAwake = false;
        rest();
    });
}

void PageRest::follow(bool inSight, bool windowAway)
{
    m_seen = m_seen || inSight;
    const bool outOfSight = !inSight && (m_seen || windowAway);
    if (outOfSight == m_outOfSight)
        return;
    m_outOfSight = outOfSight;
    m_discardDue = false;
    if (!outOfSight) {
        if (m_discardTimer)
            m_discardTimer->stop();
        m_loadAwake = false;
        activate();
        return;
    }
    if (!m_discardTimer) {
        m_discardTimer = new QTimer(this);
        m_discardTimer->setSingleShot(true);
        connect(m_discardTimer, &QTimer::timeout, this, [this] {
            m_discardDue = true;
            rest();
        });
    }
    m_discardTimer->start(m_discardAfter);
    rest();
}

void PageRest::wake()
{
    m_loadAwake = true;
    activate();
}

void PageRest::activate()
{
    if (m_page.lifecycleState() != LifecycleState::Active)
        m_page.setLifecycleState(LifecycleState::Active);
}

void PageRest::setDiscardAfter(std::chrono::milliseconds delay)
{
    m_discardAfter = delay;
}

void PageRest::rest()
{
    // A page that has never been sent anywhere has no renderer to rest, and asking would make one.
    if (!m_outOfSight || m_loadAwake || m_page.url().isEmpty() || m_page.isVisible())
        return;
    // The engine recommends each step in its turn, frozen after active and discarded after frozen;
    // none for a page that loads or sounds, and no discarding for one with form input it would lose.
    const LifecycleState recommended = m_page.recommendedState();
    if (recommended == LifecycleState::Active)
        return;
    const LifecycleState wanted = m_discardDue && recommended == LifecycleState::Discarded
                                      ? LifecycleState::Discarded
                                      : LifecycleState::Frozen;
    const LifecycleState now = m_page.lifecycleState();
    if (now != wanted && now != LifecycleState::Discarded)
        m_page.setLifecycleState(wanted);
}
