#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

class QWidget;
class SingleInstance;

// When the program ends: once its main window has closed and no other window of it is open, not
// whenever the last visible window closes (the main window may be hidden in the notification area
// while a settings dialog closes); and a desktop session that ends closes the main window, so
// that its closing steps save as on any close. The main window may refuse a close (to keep unsaved
// work), so it tells when it accepts one: mainWindowCloses.
class ProgramLifetime final : public QObject
{
    Q_OBJECT
public:
    // Both must outlive this object; quit ends the program.
    ProgramLifetime(QWidget &mainWindow, SingleInstance &instance,
                    std::function<void()> quit = &QCoreApplication::quit);

    // The desktop session is ending (logout, shutdown).
    void sessionEnds();

    // The main window has accepted a close. To be called before its own closing work, which may
    // start the program again: by then no hand-over must reach this copy.
    void mainWindowCloses();

private:
    void quitWhenNoWindowIsLeft();

    QWidget &m_mainWindow;
    SingleInstance &m_instance;
    std::function<void()> m_quit;
    bool m_mainWindowClosed = false;
};
