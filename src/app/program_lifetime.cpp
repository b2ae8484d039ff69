#include "app/program_lifetime.h"

#include "app/single_instance.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

ProgramLifetime::ProgramLifetime(QWidget &mainWindow, SingleInstance &instance, std::function<void()> quit)
    : m_mainWindow(mainWindow), m_instance(instance), m_quit(std::move(quit))
{
    QApplication::setQuitOnLastWindowClosed(false);
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &ProgramLifetime::quitWhenNoWindowIsLeft);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { sessionEnds(); });
}

void ProgramLifetime::sessionEnds()
{
    m_mainWindow.close();
}

void ProgramLifetime::mainWindowCloses()
{
    m_mainWindowClosed = true;
    m_instance.stopListening();
    // A window closed while hidden in the notification area is not the last window to close for
    // Qt, so the program looks for itself once the close is done.
    QMetaObject::invokeMethod(this, &ProgramLifetime::quitWhenNoWindowIsLeft, Qt::QueuedConnection);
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
