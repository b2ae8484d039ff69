#pragma once

#include <QSet>
#include <QString>

// The sites whose untrusted certificate the user chose to accept, for this run only: kept in memory,
// never written. One for the whole program, as the engine itself, once a certificate is accepted in
// one view, loads that site with it in every view without asking again.
class CertificateExceptions
{
public:
    void allow(const QString &host) { m_hosts.insert(host.toLower()); }
    bool allows(const QString &host) const { return m_hosts.contains(host.toLower()); }

private:
    QSet<QString> m_hosts;
};
