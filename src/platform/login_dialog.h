#pragma once

#include "platform/web_questions.h"

#include <QDialog>

class QLineEdit;

// Asks for the user name and password a site (or a proxy) wants: 站点, 用户名, 密码, 确定/取消.
class LoginDialog final : public QDialog
{
    Q_OBJECT
public:
    LoginDialog(const QString &site, QWidget *parent);

    WebQuestions::Login login() const;

private:
    QLineEdit *m_userName;
    QLineEdit *m_password;
};
