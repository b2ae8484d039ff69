#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>

#include <optional>

// The user's answers to what sites asked to use (notifications, location, camera, ...), kept for
// the run only: one per site and request, shared by every view, never written anywhere.
class SitePermissions
{
public:
    std::optional<bool> answer(const QUrl &origin, QWebEnginePage::Feature feature) const;
    void remember(const QUrl &origin, QWebEnginePage::Feature feature, bool allowed);

private:
    using Key = QPair<QString, int>;
    static Key keyOf(const QUrl &origin, QWebEnginePage::Feature feature);

    QHash<Key, bool> m_answers;
};
