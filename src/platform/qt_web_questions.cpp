/*
 * Puts a page's questions to the user in dialogs that block until they are closed. Each call
 * parents its dialog to the view's top-level window, runs it and reads the answer from it before
 * the dialog goes out of scope.
 */
#include "platform/qt_web_questions.h"

#include "platform/login_dialog.h"
#include "platform/script_dialog.h"

#include <QMessageBox>
#include <QPushButton>

std::optional<WebQuestions::Login> QtWebQuestions::askLogin(const QString &site, QWidget *view)
{
    LoginDialog dialog(site, view->window());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.login();
}

bool QtWebQuestions::askPermission(const QString &request, QWidget *view)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("网站权限"), request, QMessageBox::NoButton,
                    view->window());
    box.setObjectName(QStringLiteral("PermissionQuestion"));
    box.setTextFormat(Qt::PlainText);
    QPushButton *allow = box.addButton(QStringLiteral("允许"), QMessageBox::AcceptRole);
    QPushButton *deny = box.addButton(QStringLiteral("拒绝"), QMessageBox::RejectRole);
    // Escape and the title bar refuse: nothing was allowed.
    box.setEscapeButton(deny);
    // Pressing Enter straight away refuses as well; allowing takes a move to the other button.
    box.setDefaultButton(deny);
    box.exec();
    return box.clickedButton() == allow;
}

WebQuestions::ScriptAnswer QtWebQuestions::askScript(const ScriptQuestion &question, QWidget *view)
{
    ScriptDialog box(question, view->window());
    box.exec();
    return box.answer();
}
