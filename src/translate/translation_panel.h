#pragma once

#include "platform/http_client.h"
#include "translate/translation_settings.h"

#include <QGroupBox>
#include <QStringList>

#include <memory>

class MessageBoxes;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Services;

// The frame "在线翻译" of the tools and documents pane: the text typed above is translated by the
// online service into the box below.
class TranslationPanel final : public QGroupBox
{
    Q_OBJECT
public:
    // The client outlives the panel, as its requests need.
    TranslationPanel(const Services &services, const TranslationSettings &settings,
                     QWidget *parent = nullptr);
    ~TranslationPanel() override;

    // The start-up step: empties the translation and fills both lists, Chinese to English.
    void fillLanguageLists();
    // Gives up the request that is out, so that no reply turns up once the window has closed.
    void abortTranslation();

private:
    QPlainTextEdit *SourceContent; // 原文
    QPlainTextEdit *ResultContent; // 译文
    QLabel *Label2;                // 翻译类型:
    QComboBox *Combo1;             // the source language
    QLabel *Label3;                // 转换为:
    QComboBox *Combo2;             // the target language
    QPushButton *Command20;        // 开始互译
    QStringList m_langCodes;       // indexed by a list position

    void combo1Click();
    void combo2Click();
    void translate();
    void send(std::unique_ptr<HttpRequest> request, bool formRequest);
    void showReply(const HttpRequest &request, bool formRequest);

    TranslationSettings m_settings;
    MessageBoxes &m_messages;
    HttpClient &m_http;
    // Only the latest press's reply is shown; a press replaces, and so aborts, the request before.
    std::unique_ptr<HttpRequest> m_outstanding;
};
