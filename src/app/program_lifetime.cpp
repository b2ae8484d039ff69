#include "app/program_lifetime.h"

#include "app/single_instance.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QWidget>

ProgramLifetime::ProgramLifetime(QWidget &mainWindow, SingleInstance &instance, std::function<void()> quit)
    : m_mainWindow(mainWindow), m_instance(instance), m_quit(std::move(quit))
{
    QApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &ProgramLifetime::quitWhenNoWindowIsLeft);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { sessionEnds(); });
    mainWindow.installEventFilter(this);
}

void ProgramLifetime::sessionEnds()
{
    m_mainWindow.close();
}

bool ProgramLifetime::eventFilter(QObject *watched, QEvent *event)
{
    // The main window never refuses a close. Seen before the window's own closing work, which may
    // start the program again: by then no hand-over must reach this copy.
    if (watched == &m_mainWindow && event->type() == QEvent::Close) {
        m_mainWindowClosed = true;
        m_instance.stopListening();
        // A window closed while hidden in the notification area is not the last window to close
        // for Qt, so the program looks for itself once the close is done.
        QMetaObject::invokeMethod(this, &ProgramLifetime::quitWhenNoWindowIsLeft, Qt::QueuedConnection);
    }
    return false;
}

void ProgramLifetime::quitWhenNoWindowIsLeft()
{
    if (!m_mainWindowClosed)
        return;
    // Counted as Qt counts them: visible top-level windows that may keep a program running.
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->parentWidget() && window->testAttribute(Qt::WA_QuitOnClose))
            return;
    }
    m_quit();
}
