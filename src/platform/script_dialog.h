#pragma once

#include "platform/web_questions.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

// A page's alert, confirm or prompt: the page's message under a title naming the site, a field
// for a prompt's answer, and when offered the choice 禁止此网页再显示对话框.
class ScriptDialog final : public QDialog
{
    Q_OBJECT
public:
    ScriptDialog(const WebQuestions::ScriptQuestion &question, QWidget *parent);

    // What the user answered once the dialog is closed.
    WebQuestions::ScriptAnswer answer() const;

private:
    QLineEdit *m_input = nullptr;
    QCheckBox *m_silence = nullptr;
};
