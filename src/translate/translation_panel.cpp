/*
 * Builds the translation frame and carries a text through a web request and back into the result
 * box. A press of the button turns the list positions into language codes and picks one of two
 * request shapes by the text's length; the request's finished signal later hands the outcome to
 * showReply. m_outstanding owns the request that is out and is empty between requests.
 * fillLanguageLists has to run before the first press, since the constructor leaves the lists and
 * m_langCodes empty.
 */
#include "translate/translation_panel.h"

#include "platform/message_boxes.h"
#include "platform/services.h"
#include "translate/reply_text.h"
#include "translate/translation_query.h"
#include "translate/xml_http_requests.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace GetPostByXmlHttp;
using namespace TranslationQuery;

namespace {

// Stands in the result box while a request is out, in place of the translation before it.
const QString InProgress = QStringLiteral("正在翻译…");

} // namespace

TranslationPanel::TranslationPanel(const Services &services, const TranslationSettings &settings,
                                   QWidget *parent)
    : QGroupBox(QStringLiteral("在线翻译[上方为原文,下方为译文]"), parent), m_settings(settings),
      m_messages(services.messages), m_http(services.http)
{
    setObjectName(QStringLiteral("Frame2"));
    SourceContent = new QPlainTextEdit(this);
    SourceContent->setObjectName(QStringLiteral("SourceContent"));
    ResultContent = new QPlainTextEdit(this);
    ResultContent->setObjectName(QStringLiteral("ResultContent"));
    Label2 = new QLabel(QStringLiteral("翻译类型:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label3 = new QLabel(QStringLiteral("转换为:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Command20 = new QPushButton(QStringLiteral("开始互译"), this);
    Command20->setObjectName(QStringLiteral("Command20"));
    Command20->setToolTip(QStringLiteral("将上方的原文译成所选的语言"));

    // The frame is as narrow as the tool buttons below it: the button gets a row of its own.
    auto *grid = new QGridLayout(this);
    grid->addWidget(SourceContent, 0, 0, 1, 4);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Combo1, 1, 1);
    grid->addWidget(Label3, 1, 2);
    grid->addWidget(Combo2, 1, 3);
    grid->addWidget(Command20, 2, 0, 1, 4);
    grid->addWidget(ResultContent, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // The program's own selections run the same handlers as the user's; a list set to the entry it
    // already shows reports no change, which ends the mirroring.
    connect(Combo1, &QComboBox::currentIndexChanged, this, &TranslationPanel::combo1Click);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &TranslationPanel::combo2Click);
    connect(Command20, &QPushButton::clicked, this, &TranslationPanel::translate);
}

TranslationPanel::~TranslationPanel() = default;

void TranslationPanel::fillLanguageLists()
{
    ResultContent->clear();
    m_langCodes = languageCodes();
    for (QComboBox *list : {Combo1, Combo2}) {
        list->clear();
        list->addItems({QStringLiteral("中文"), QStringLiteral("英语")});
    }
    // The handlers are connected by now, so filling already moves the lists: after the loop Combo1
    // stands on 1 and Combo2 on 0. The pair is therefore set last; Combo1 going to 0 makes
    // combo1Click put Combo2 on 1.
    Combo1->setCurrentIndex(0);
    Combo2->setCurrentIndex(1);
}

// The box is emptied only while a request is out, when it holds the progress text; a finished
// translation stays. Destroying the request also ends its connection to showReply.
void TranslationPanel::abortTranslation()
{
    if (m_outstanding)
        ResultContent->clear();
    m_outstanding.reset();
}

// Keeps source and target different. Choosing 1 here sets Combo2 to 0; combo2Click then asks for 1
// here, which is already shown, and the exchange stops. Position -1, which an emptied list has,
// changes nothing.
void TranslationPanel::combo1Click()
{
    if (Combo1->currentIndex() == 0)
        Combo2->setCurrentIndex(1);
    else if (Combo1->currentIndex() == 1)
        Combo2->setCurrentIndex(0);
}

void TranslationPanel::combo2Click()
{
    if (Combo2->currentIndex() == 0)
        Combo1->setCurrentIndex(1);
    else if (Combo2->currentIndex() == 1)
        Combo1->setCurrentIndex(0);
}

void TranslationPanel::translate()
{
    const QString text = SourceContent->toPlainText();
    if (text.isEmpty()) {
        m_messages.information(QStringLiteral("请输入您要转换的字符后在进行转换!"));
        return;
    }
    // value() gives an empty code instead of failing when a position is out of range, such as the
    // -1 of an unfilled list.
    const QString source = m_langCodes.value(Combo1->currentIndex());
    const QString target = m_langCodes.value(Combo2->currentIndex());
    const HttpRequest::Limits limits{m_settings.replyTimeout, m_settings.maxReplyBytes};
    // Counted in UTF-16 units: 219 still go by the quick request, 220 by the form request, and a
    // character outside the basic plane counts as two.
    if (text.size() < QuickRequestLimit) {
        send(XmlHttpGet(m_http, quickRequestUrl(m_settings.host, text, source, target), limits), false);
        return;
    }
    // A long text does not fit the quick request; after saying so, the form request takes it.
    m_messages.information(QStringLiteral("请输入在220个以内的字符!"));
    send(XmlHttpPost(m_http, formRequestUrl(m_settings.host), formRequestBody(text, source, target), limits),
         true);
}

void TranslationPanel::send(std::unique_ptr<HttpRequest> request, bool formRequest)
{
    HttpRequest &sent = *request;
    m_outstanding = std::move(request);
    connect(&sent, &HttpRequest::finished, this, [this, formRequest] {
        // The sender is the request held here, as a replaced one is gone. Emptying the member
        // before showReply keeps a new press or an abort from deleting the request while it is
        // being read.
        HttpRequest *ended = m_outstanding.release();
        // Its own signal is still running: it goes away once that is over.
        ended->deleteLater();
        showReply(*ended, formRequest);
    });
    ResultContent->setPlainText(InProgress);
}

void TranslationPanel::showReply(const HttpRequest &request, bool formRequest)
{
    // The progress text goes first, so every failure below leaves the box empty.
    ResultContent->clear();
    switch (request.outcome()) {
    case HttpRequest::Outcome::Complete:
        break;
    case HttpRequest::Outcome::TimedOut:
        m_messages.warning(QStringLiteral("在线翻译服务没有及时回应,请稍后再试!"));
        return;
    case HttpRequest::Outcome::TooLarge:
        m_messages.warning(QStringLiteral("在线翻译服务的回复过长,已停止接收!"));
        return;
    case HttpRequest::Outcome::Pending:
    case HttpRequest::Outcome::Failed:
        m_messages.warning(QStringLiteral("无法连接在线翻译服务,请检查网络连接后再试!"));
        return;
    }
    const QString translation = formRequest ? formReplyTranslation(request.text())
                                            : CleanReply(request.text(), QStringLiteral("GET"));
    if (translation.isEmpty()) {
        m_messages.warning(QStringLiteral("没有得到译文,请稍后再试!"));
        return;
    }
    ResultContent->setPlainText(translation);
}
