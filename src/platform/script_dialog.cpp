/*
 * Builds the dialog from the question: a message, a line edit for a prompt, a check box when
 * silence is offered, and a Cancel button for all kinds but an alert. The two optional widgets
 * stay null when they are not built, and answer() tests for that. It reads the dialog's result
 * code and the widgets as the user left them, so it has to be called after exec().
 */
#include "platform/script_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ScriptDialog::ScriptDialog(const WebQuestions::ScriptQuestion &question, QWidget *parent) : QDialog(parent)
{
    using Kind = WebQuestions::ScriptKind;
    setObjectName(QStringLiteral("ScriptDialog"));
    setWindowTitle(question.title);
    auto *layout = new QVBoxLayout(this);
    auto *message = new QLabel(question.message, this);
    message->setObjectName(QStringLiteral("ScriptMessage"));
    // A page's text is shown as it is, never as markup of ours.
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message);
    if (question.kind == Kind::Prompt) {
        m_input = new QLineEdit(question.defaultText, this);
        m_input->setObjectName(QStringLiteral("ScriptInput"));
        layout->addWidget(m_input);
    }
    if (question.offersSilence) {
        m_silence = new QCheckBox(QStringLiteral("禁止此网页再显示对话框"), this);
        m_silence->setObjectName(QStringLiteral("ScriptSilence"));
        layout->addWidget(m_silence);
    }
    auto *buttons = new QDialogButtonBox(
        question.kind == Kind::Alert ? QDialogButtonBox::Ok : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
        this);
    buttons->setObjectName(QStringLiteral("ScriptButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

WebQuestions::ScriptAnswer ScriptDialog::answer() const
{
    // A cancelled prompt still carries the text in its field, so the first value has to be looked
    // at before the text. An alert closed with Escape counts as not accepted.
    return {result() == QDialog::Accepted, m_input ? m_input->text() : QString(),
            m_silence && m_silence->isChecked()};
}
