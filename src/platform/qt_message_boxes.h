#pragma once

#include "platform/message_boxes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Message boxes as Qt's modal QMessageBox, centred on the given window.
//
// A message asked for while that window is being built (a file found damaged at start) waits until
// the window is on the screen and its start is over, so that the user sees it over the whole
// window, and no dialog runs its own event loop in the middle of the start. Messages wait in their
// order; a question cannot wait for its answer and is asked at once.
class QtMessageBoxes final : public QObject, public MessageBoxes
{
    Q_OBJECT
public:
    void setParentWindow(QWidget *window);

protected:
    Answer show(Form form, const QString &text, const QString &title) override;
    // Asked at once, as a question is.
    int showWithChoices(const QString &text, const QString &title, const QStringList &choices) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        Form form;
        QString text;
        QString title;
    };

    Answer ask(Form form, const QString &text, const QString &title);
    void showHeld();

    QPointer<QWidget> m_parent;
    bool m_parentReady = false; // shown, and the event loop has run since
    bool m_showPending = false;
    QList<Held> m_held;
};
