/*
 * Works the translator in the main window with mouse and keys as a user would, while a
 * ScriptedHttpServer plays the translation service. TranslatorWindow builds the form with the
 * server's address, loads it and opens the pane. The click on Command20 returns before the reply
 * is there, so the tests turn the event loop until the window or the server shows the change.
 */
#include "app/category_bar.h"
#include "platform/alpha_image.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "translate/scripted_http_server.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace std::chrono_literals;
using Behaviour = ScriptedHttpServer::Behaviour;

namespace {

// The index of the category's image in the bar; it becomes the name AlphaImage1(5) below.
constexpr int ToolsDocumentsCategory = 5;

QByteArray utf8Reply(const QByteArray &body)
{
    return ScriptedHttpServer::reply(body, "Content-Type: text/javascript; charset=UTF-8\r\n");
}

// The main window with its translator pointed at the server, started as the program starts.
struct TranslatorWindow : Form1Fixture
{
    // The server has to be listening already, because its address and port are read here. load()
    // comes before the mouse steps since it fills the language lists.
    explicit TranslatorWindow(const ScriptedHttpServer &server)
    {
        form = std::make_unique<Form1>(services, vendor, engines,
                                       TranslationSettings{server.host(), 10s, 64 * 1024});
        form->load();
        auto *bar = namedChild<CategoryBar>(*form, "CategoryBar");
        // The pointer moves over the category's image, but the click goes to AlphaImage2, a
        // different control.
        QTest::mouseMove(
            namedChild<AlphaImage>(*bar, QStringLiteral("AlphaImage1(%1)").arg(ToolsDocumentsCategory)),
            QPoint(20, 20));
        QTest::mouseClick(namedChild<AlphaImage>(*bar, "AlphaImage2"), Qt::LeftButton, {}, QPoint(30, 30));
    }

    template <class T> T *control(const char *name)
    {
        return namedChild<T>(*form, QString::fromLatin1(name));
    }
};

} // namespace

class TestTranslationInForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void translatesOnTheToolsAndDocumentsPane();
    void closingTheWindowAbortsTheTranslation();
};

void TestTranslationInForm1::translatesOnTheToolsAndDocumentsPane()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::Answer, utf8Reply(R"([[["早上好","good morning","",""]],,"en"])")});
    TranslatorWindow window(server);
    QWidget *pane = window.control<QWidget>("Picture9(6)");
    QVERIFY(pane->isVisible());
    auto *frame = window.control<QWidget>("Frame2");
    QVERIFY(frame->isVisible());
    // geometry() is relative to the parent widget, so comparing it with the pane's rect() holds
    // only while Frame2 is a direct child of the pane.
    QVERIFY(pane->rect().contains(frame->geometry()));
    QVERIFY(!frame->geometry().intersects(window.control<QWidget>("Frame3")->geometry()));
    // The start-up step has filled the lists.
    QCOMPARE(window.control<QComboBox>("Combo1")->currentText(), QStringLiteral("中文"));
    QCOMPARE(window.control<QComboBox>("Combo2")->currentText(), QStringLiteral("英语"));

    // Combo1 was on 中文. Choosing the first entry in Combo2 moves Combo1 to 英语, so the request goes
    // from en to zh-CN, as its target shows below.
    window.control<QComboBox>("Combo2")->setCurrentIndex(0);
    QCOMPARE(window.control<QComboBox>("Combo1")->currentText(), QStringLiteral("英语"));
    QTest::keyClicks(window.control<QPlainTextEdit>("SourceContent"), QStringLiteral("good morning"));
    QTest::mouseClick(window.control<QPushButton>("Command20"), Qt::LeftButton);
    auto *result = window.control<QPlainTextEdit>("ResultContent");
    // The click sets this notice before it returns, so no wait is needed. The wait that follows is
    // for any other text, so a wrong translation fails with its actual value.
    QCOMPARE(result->toPlainText(), QStringLiteral("正在翻译…"));
    QVERIFY(waitUntil([&] { return result->toPlainText() != QStringLiteral("正在翻译…"); }));
    QCOMPARE(result->toPlainText(), QStringLiteral("早上好"));
    // The letters go out bare and only the blank as %20, unlike the fully escaped URLs of
    // quickRequestUrl; both decode to the same text.
    QCOMPARE(server.requests().value(0).target,
             "/translate_a/t?client=t&text=good%20morning&hl=zh-CN&sl=en&tl=zh-CN&pc=0&prev=btn");
    QVERIFY(window.messages.shown.isEmpty());
}

void TestTranslationInForm1::closingTheWindowAbortsTheTranslation()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::AnswerLate, utf8Reply(R"([[["晚了","late","",""]],,"en"])"), 1000});
    TranslatorWindow window(server);
    QTest::keyClicks(window.control<QPlainTextEdit>("SourceContent"), QStringLiteral("late"));
    QTest::mouseClick(window.control<QPushButton>("Command20"), Qt::LeftButton);
    // The window must close while the request is under way, not before it was sent.
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    QVERIFY(window.form->close());
    QVERIFY(waitUntil([&] { return server.closedConnections() == 1; }));
    // 1500 ms outlast the server's delay of 1000 ms. The closed form still exists, so a reply
    // handled late would show in ResultContent.
    QTest::qWait(1500);
    QVERIFY(window.control<QPlainTextEdit>("ResultContent")->toPlainText().isEmpty());
    QVERIFY(window.messages.shown.isEmpty());
}

VELBRIN_TEST_MAIN(TestTranslationInForm1)
#include "tst_translation_in_form1.moc"
