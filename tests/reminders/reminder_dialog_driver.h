#pragma once

#include "reminders/list_choice_box.h"
#include "reminders/reminder_dialog.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Working the new and modify dialogs as a user does, through their controls' object names.
namespace ReminderDialogDriver {

inline ListChoiceBox *box(const QWidget &dialog, const char *name)
{
    return namedChild<ListChoiceBox>(dialog, QString::fromUtf8(name));
}

inline QString label(const QWidget &dialog, const char *name)
{
    return namedChild<QLabel>(dialog, QString::fromUtf8(name))->text();
}

// Chooses the item from the box's list with the arrow keys, as a list choice is made.
inline void choose(ListChoiceBox *box, const QString &item)
{
    const int index = box->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    const bool fromBelow = index + 1 < box->count();
    box->setCurrentIndex(fromBelow ? index + 1 : index - 1);
    QTest::keyClick(box, fromBelow ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(box->currentText(), item);
}

// Types into the box's text, key by key, without choosing from its list.
inline void typeInto(ListChoiceBox *box, const QString &text)
{
    QTest::keyClicks(box->lineEdit(), text);
}

// Puts the text into a text box as typed: ASCII key by key, other characters through the input method.
inline void typeInto(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c != u'\n') {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        if (c == u'\n') {
            QTest::keyClick(box, Qt::Key_Return);
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(c);
        QCoreApplication::sendEvent(box, &commit);
    }
}

inline void click(const QWidget &dialog, const char *name)
{
    QTest::mouseClick(namedChild<QAbstractButton>(dialog, QString::fromUtf8(name)), Qt::LeftButton);
}

// Works the next modal dialog once it is open; returns where the test learns what opened
// ("Form4 新建提醒"), "none" while nothing did. A dialog left open by the work is closed.
inline std::shared_ptr<QString> whenDialogOpens(std::function<void(ReminderDialog &)> work)
{
    return whenModalDialogOpens<ReminderDialog>(std::move(work));
}

} // namespace ReminderDialogDriver
