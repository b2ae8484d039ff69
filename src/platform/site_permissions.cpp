/*
 * Keeps one yes or no per site and feature in a hash. Reading and writing both build their key
 * with keyOf(), so all pages of a site share an answer.
 */
#include "platform/site_permissions.h"

std::optional<bool> SitePermissions::answer(const QUrl &origin, QWebEnginePage::Feature feature) const
{
    const auto found = m_answers.constFind(keyOf(origin, feature));
    // No answer yet is kept apart from a remembered refusal, which returns false.
    if (found == m_answers.cend())
        return std::nullopt;
    return *found;
}

void SitePermissions::remember(const QUrl &origin, QWebEnginePage::Feature feature, bool allowed)
{
    m_answers.insert(keyOf(origin, feature), allowed);
}

SitePermissions::Key SitePermissions::keyOf(const QUrl &origin, QWebEnginePage::Feature feature)
{
    // Scheme, host and port: the same host on another port is another site.
    return {
        origin.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
            .toString(),
        int(feature)};
}
