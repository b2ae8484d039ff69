/*
 * Builds a form with the site's name, a user name and a password, and hands the two entries back.
 * login() reads the fields as they stand and does not say how the dialog ended, so the caller has
 * to look at the dialog's result first.
 */
#include "platform/login_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

LoginDialog::LoginDialog(const QString &site, QWidget *parent)
    : QDialog(parent), m_userName(new QLineEdit(this)), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("登录"));
    auto *siteText = new QLabel(site, this);
    siteText->setObjectName(QStringLiteral("LoginSite"));
    // The host comes from the page: shown as it is, never as markup.
    siteText->setTextFormat(Qt::PlainText);
    m_userName->setObjectName(QStringLiteral("LoginUserName"));
    m_password->setObjectName(QStringLiteral("LoginPassword"));
    // Hides the characters on the screen only; text() still returns what was typed.
    m_password->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("LoginButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("站点："), siteText);
    form->addRow(QStringLiteral("用户名："), m_userName);
    form->addRow(QStringLiteral("密码："), m_password);
    form->addRow(buttons);
    m_userName->setFocus();
    setMinimumWidth(320);
}

WebQuestions::Login LoginDialog::login() const
{
    // Nothing is trimmed, since a space may be part of a password.
    return {m_userName->text(), m_password->text()};
}
