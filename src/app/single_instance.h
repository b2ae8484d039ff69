#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class AppDir;

// One running copy per program folder and user: a second start hands over to the running copy,
// which brings its window back, and ends.
class SingleInstance final : public QObject
{
    Q_OBJECT
public:
    // The name under which the copy of the given folder is reached.
    static QString nameFor(const AppDir &appDir);

    explicit SingleInstance(QString name);

    // True when a running copy was told to come forward; this start should then end.
    bool handOverToRunningCopy();
    // Starts taking hand-overs. False when another copy was faster.
    bool listen();
    // A copy whose main window has closed has nothing to bring back: the next start, a restart
    // among them, must start afresh.
    void stopListening();

Q_SIGNALS:
    void startedAgain();

private:
    void takeConnection();

    QString m_name;
    QLocalServer m_server;
};
