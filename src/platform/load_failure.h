#pragma once

#include <QString>

// Why the engine could not show a page, read from its error code, and said in words for the user.
// The code is the engine's own: a network error (negative, as in its list of network errors, where
// certificate errors are -200 to -299) or, for an error page of its own over a site's empty error
// reply, the reply's HTTP status (positive).
class LoadFailure
{
public:
    enum class Cause
    {
        NoNetwork,
        NameNotFound,
        Refused,
        TimedOut,
        TooManyRedirects,
        UntrustedCertificate,
        LoginCancelled,
        Other, // the site is busy, closed the connection, or failed in a way of its own
    };

    explicit LoadFailure(int engineErrorCode);

    Cause cause() const { return m_cause; }
    // One sentence on what happened, for the offline page.
    QString text() const;

private:
    int m_code;
    Cause m_cause;
};
