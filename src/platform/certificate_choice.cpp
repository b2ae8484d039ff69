#include "platform/certificate_choice.h"

#include "platform/certificate_exceptions.h"

#include <QWebEngineCertificateError>

void CertificateChoice::answer(QWebEngineCertificateError &error)
{
    const QString host = error.url().host();
    if (error.isOverridable() && m_exceptions.allows(host)) {
        error.acceptCertificate();
        return;
    }
    m_refusedHost = error.isOverridable() ? host : QString();
    error.rejectCertificate();
}

bool CertificateChoice::offerVisit(const QUrl &address)
{
    m_offered = !m_refusedHost.isEmpty() && address.host() == m_refusedHost ? address : QUrl();
    return !m_offered.isEmpty();
}

void CertificateChoice::navigating(const QUrl &url, bool linkClicked)
{
    // Only the offline page's own link leads there by a click: any other navigation ends the offer.
    if (linkClicked && !m_offered.isEmpty() && url == m_offered)
        m_exceptions.allow(url.host());
    m_offered.clear();
}
