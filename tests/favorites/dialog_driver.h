#pragma once

#include "favorites/favorite_dialog.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

// Working the add and modify dialogs as a user does, through their controls' object names.
namespace DialogDriver {

// Replaces the box's text as a user would: select everything, then type over it, Chinese
// characters through the input method.
inline void typeInto(QLineEdit *box, const QString &text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(c);
        QCoreApplication::sendEvent(box, &commit);
    }
}

// Replaces the box's text by pasting it from the clipboard, line breaks and all.
inline void pasteInto(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

inline QLineEdit *box(const QWidget &dialog, const char *name)
{
    return namedChild<QLineEdit>(dialog, QString::fromUtf8(name));
}

inline void click(const QWidget &dialog, const char *name)
{
    QTest::mouseClick(namedChild<QAbstractButton>(dialog, QString::fromUtf8(name)), Qt::LeftButton);
}

// The second panel of the status bar, where the dialog's messages go.
inline QString statusText(const QWidget &dialog)
{
    return namedChild<QLabel>(*namedChild<QStatusBar>(dialog, "S1"), "Panel2")->text();
}

// Works the next modal dialog once it is open; returns where the test learns what opened
// ("Form2 添加网址"), "none" while nothing did.
inline std::shared_ptr<QString> whenDialogOpens(std::function<void(FavoriteDialog &)> work)
{
    return whenModalDialogOpens<FavoriteDialog>(std::move(work));
}

// Types the entry into the open dialog, chooses its type and presses 确定.
inline void enter(FavoriteDialog &dialog, const QString &name, const QString &address, const char *typeOption)
{
    typeInto(box(dialog, "Text2"), name);
    typeInto(box(dialog, "Text1"), address);
    click(dialog, typeOption);
    click(dialog, "Command1");
}

} // namespace DialogDriver
