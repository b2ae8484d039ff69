#pragma once

#include <QUrl>

class CertificateExceptions;
class QWebEngineCertificateError;

// One page's side of a site's untrusted certificate. The engine's question is answered no, unless
// the user chose this run to visit that site in spite of it; the user chooses by clicking the
// offline page's link to the address, which that page offers only for a certificate the engine
// lets be accepted.
class CertificateChoice
{
public:
    explicit CertificateChoice(CertificateExceptions &exceptions) : m_exceptions(exceptions) {}

    void answer(QWebEngineCertificateError &error);

    // Whether the page that explains the refused certificate of this address may offer to visit it
    // anyway. Once offered, the user's click on a link to it is the choice.
    bool offerVisit(const QUrl &address);

    // Every navigation of the page's main frame.
    void navigating(const QUrl &url, bool linkClicked);

private:
    CertificateExceptions &m_exceptions;
    QString m_refusedHost; // whose certificate was refused, and could have been accepted
    QUrl m_offered;
};
