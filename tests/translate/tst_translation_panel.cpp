/*
 * Drives a TranslationPanel against a scripted HTTP server and checks what the user sees, the
 * result box, the message boxes and the language lists, along with the bytes of the request. A
 * test queues the server's behaviour first, builds the fixture with that server's host, presses
 * the button and then waits with the event loop running, since the reply arrives asynchronously.
 * Message boxes are recorded by the fake services, so their number, text and form can be compared
 * afterwards. The tests about late or withheld replies depend on how three times compare: the
 * server's delay, the panel's time-out and the test's last wait.
 */
#include "support/fake_services.h"
#include "support/named_child.h"
#include "support/scripted_message_boxes.h"
#include "support/shown_tool_tip.h"
#include "support/test_main.h"
#include "support/wait_until.h"
#include "translate/compressed.h"
#include "translate/event_loop_pause_meter.h"
#include "translate/scripted_http_server.h"
#include "translate/translation_panel.h"
#include "translate/translation_query.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>

using namespace std::chrono_literals;
using Behaviour = ScriptedHttpServer::Behaviour;

// A QTest data column accepts just types declared to the meta-type system, and one table below has
// a Script column. The macro specialises a Qt template, so it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ScriptedHttpServer::Script)

namespace {

// What the result box says while a request is out.
const QString InProgress = QStringLiteral("正在翻译…");

// "你好" for "hello", in the quick request's array notation.
const QByteArray PlainPair = R"([[["你好","hello","",""]],,"en"])";

QByteArray utf8Reply(const QByteArray &body)
{
    // The header names the charset because the bodies hold Chinese characters, each of them
    // several bytes in UTF-8.
    return ScriptedHttpServer::reply(body, "Content-Type: text/javascript; charset=UTF-8\r\n");
}

// A translator whose service is the given host, prepared as at start.
struct PanelFixture : FakeServices
{
    // The FakeServices base is built before the panel that takes its services. The last setting,
    // 64 * 1024 = 65536, is far below the 10000000 bytes of the flood row, which must end in the
    // message about too long a reply.
    explicit PanelFixture(const QString &host, std::chrono::milliseconds timeout = 1500ms)
        : panel(services, TranslationSettings{host, timeout, 64 * 1024})
    {
        // Leaves the result box empty and the direction at Chinese to English, so a test that
        // touches no list sends sl=zh-CN and tl=en.
        panel.fillLanguageLists();
        panel.show();
    }

    QPlainTextEdit *source() { return namedChild<QPlainTextEdit>(panel, "SourceContent"); }
    QPlainTextEdit *result() { return namedChild<QPlainTextEdit>(panel, "ResultContent"); }
    QComboBox *list(const char *name) { return namedChild<QComboBox>(panel, QString::fromLatin1(name)); }
    // Replaces the whole source text and clicks with a real mouse event, which is handled before
    // this returns. A message about the text itself, or the in-progress note, can therefore be
    // checked straight after the call, while the reply needs the event loop.
    void press(const QString &text)
    {
        source()->setPlainText(text);
        QTest::mouseClick(namedChild<QPushButton>(panel, "Command20"), Qt::LeftButton);
    }
    // Until the box holds a translation: something other than nothing or the in-progress note.
    bool waitForTranslation()
    {
        // Waiting for a box that is not empty would end at once on the note, which is there from
        // the press on. A failed request empties the box, so this then runs to waitUntil's own
        // limit and gives false.
        return waitUntil([&] {
            const QString shown = result()->toPlainText();
            return !shown.isEmpty() && shown != InProgress;
        });
    }

    // Goes before the FakeServices base when the fixture is destroyed. Tests declare their server
    // ahead of the fixture, so the server outlives the panel as well.
    TranslationPanel panel;
};

// A host where nothing listens.
QString deadHost()
{
    // Port 0 lets the system choose a free port. It has to be read while the probe still listens,
    // and the probe closes on return, so a later connection to that port is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

} // namespace

// The class has no fields and each test builds its own panel, so the tests do not depend on their
// order. A slot ending in _data fills the table for the slot of the same name, which then runs
// once for each row.
class TestTranslationPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startsAsChineseToEnglish();
    void theListsAlwaysNameDifferentLanguages();
    void anEmptyTextSendsNothing();
    void sendsTheQuickRequestAndShowsTheTranslation_data();
    void sendsTheQuickRequestAndShowsTheTranslation();
    void showsADictionaryReplyLineByLine();
    void showsEverySentenceOfTheReply();
    void readsAGzipReply();
    void aTextOf220GoesByTheFormRequestAfterItsMessage();
    void noNetworkIsToldInChinese();
    void aReplyWithoutATranslationIsToldInChinese();
    void aTricklingServerEndsAtTheTimeOutAndTheWindowKeepsWorking();
    void onlyTheLatestPressIsShown();
    void abortingLeavesNothingToArrive();
    void saysItIsTranslatingWhileTheServerHoldsTheReply();
    void theInProgressNoteGivesWayToTheOutcome_data();
    void theInProgressNoteGivesWayToTheOutcome();
    void theButtonSaysWhatItDoes();
};

void TestTranslationPanel::startsAsChineseToEnglish()
{
    FakeServices fake;
    TranslationPanel panel(fake.services, TranslationSettings{});
    auto *result = namedChild<QPlainTextEdit>(panel, "ResultContent");
    // Planted so that the empty box afterwards is the work of fillLanguageLists. The fixture is
    // not used here because it has already made that call.
    result->setPlainText(QStringLiteral("left over"));
    panel.fillLanguageLists();
    QVERIFY(result->toPlainText().isEmpty());
    QCOMPARE(panel.title(), QStringLiteral("在线翻译[上方为原文,下方为译文]"));
    for (const char *name : {"Combo1", "Combo2"}) {
        auto *list = namedChild<QComboBox>(panel, QString::fromLatin1(name));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("中文"));
        QCOMPARE(list->itemText(1), QStringLiteral("英语"));
    }
    QCOMPARE(namedChild<QComboBox>(panel, "Combo1")->currentIndex(), 0);
    QCOMPARE(namedChild<QComboBox>(panel, "Combo2")->currentIndex(), 1);
    // The codes the requests name, by list position; the requests below show the panel uses them.
    QCOMPARE(TranslationQuery::languageCodes().size(), 57);
    // The lists offer two of the 57 codes. Position 0, 中文, has to be zh-CN and position 1, 英语, has
    // to be en, or a request would name the wrong direction.
    QCOMPARE(TranslationQuery::languageCodes().mid(0, 2), QStringList({"zh-CN", "en"}));
    QCOMPARE(namedChild<QPushButton>(panel, "Command20")->text(), QStringLiteral("开始互译"));
}

void TestTranslationPanel::theListsAlwaysNameDifferentLanguages()
{
    // No button is pressed in this test, so the host name is never looked up.
    PanelFixture fixture(QStringLiteral("unused.test"));
    QComboBox *from = fixture.list("Combo1");
    QComboBox *to = fixture.list("Combo2");
    // The spies start after the fixture has filled the lists, so the counts below leave out the
    // changes made by the filling.
    QSignalSpy fromChanges(from, &QComboBox::currentIndexChanged);
    QSignalSpy toChanges(to, &QComboBox::currentIndexChanged);

    // The lists stand at 0 and 1. Combo1 takes the language that Combo2 shows, so Combo2 has to
    // move to 0.
    from->setCurrentIndex(1);
    QCOMPARE(from->currentText(), QStringLiteral("英语"));
    QCOMPARE(to->currentText(), QStringLiteral("中文"));
    // One change each: the mirror set back to what it showed starts no further round.
    QCOMPARE(fromChanges.size(), 1);
    QCOMPARE(toChanges.size(), 1);

    // The same from the other side: Combo2 goes from 0 to 1 and pushes Combo1 from 1 to 0, one
    // more change for each list.
    to->setCurrentIndex(1);
    QCOMPARE(to->currentText(), QStringLiteral("英语"));
    QCOMPARE(from->currentText(), QStringLiteral("中文"));
    QCOMPARE(fromChanges.size(), 2);
    QCOMPARE(toChanges.size(), 2);

    // Choosing what a list already shows changes nothing.
    to->setCurrentIndex(1);
    QCOMPARE(fromChanges.size(), 2);
    QCOMPARE(toChanges.size(), 2);

    // With two entries a new choice swaps the pair: 0 and 1 become 1 and 0 here, and the next
    // choice, made in Combo1, turns them back.
    to->setCurrentIndex(0);
    QCOMPARE(from->currentText(), QStringLiteral("英语"));
    from->setCurrentIndex(0);
    QCOMPARE(to->currentText(), QStringLiteral("英语"));
}

void TestTranslationPanel::anEmptyTextSendsNothing()
{
    ScriptedHttpServer server;
    // Queued although no request may come: one sent by mistake would be answered and would
    // overwrite the text in the box.
    server.queue({Behaviour::Answer, utf8Reply(PlainPair)});
    PanelFixture fixture(server.host());
    fixture.result()->setPlainText(QStringLiteral("earlier"));
    fixture.press(QString());
    QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("请输入您要转换的字符后在进行转换!")});
    QCOMPARE(fixture.messages.shown.value(0).form, MessageBoxes::Form::Information);
    QCOMPARE(fixture.messages.shown.value(0).title, QStringLiteral("Velbrin"));
    // Gives a request sent by mistake time to arrive. Without the wait the list would be empty in
    // either case.
    QTest::qWait(200);
    QVERIFY(server.requests().isEmpty());
    // A refused press leaves the last result standing, whereas a press that sends replaces it with
    // the note at once.
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("earlier"));
}

void TestTranslationPanel::sendsTheQuickRequestAndShowsTheTranslation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("target");

    // Qt writes letters and digits as themselves on the wire; a server reads "%61" and "a" alike.
    QTest::newRow("abc from 英语 to 中文")
        << QStringLiteral("abc") << 1
        << QByteArray("/translate_a/t?client=t&text=abc&hl=zh-CN&sl=en&tl=zh-CN&pc=0&prev=btn");
    // The text goes out as percent-encoded UTF-8, three bytes a character: 中 is E4 B8 AD and 文 is
    // E6 96 87. The hl value stays zh-CN in both directions; sl and tl are what change.
    QTest::newRow("中文 from 中文 to 英语")
        << QStringLiteral("中文") << 0
        << QByteArray(
               "/translate_a/t?client=t&text=%E4%B8%AD%E6%96%87&hl=zh-CN&sl=zh-CN&tl=en&pc=0&prev=btn");
    // 218 letters and a line break make 219 characters, one short of the 220 at which the form
    // request takes over. The break counts towards the length and is sent as %0A, not trimmed.
    QTest::newRow("219 characters, sent as typed") << QString(218, u'x') + u'\n' << 1
                                                   << "/translate_a/t?client=t&text=" + QByteArray(218, 'x') +
                                                          "%0A&hl=zh-CN&sl=en&tl=zh-CN&pc=0&prev=btn";
}

void TestTranslationPanel::sendsTheQuickRequestAndShowsTheTranslation()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(QByteArray, target);
    ScriptedHttpServer server;
    server.queue({Behaviour::Answer, utf8Reply(PlainPair)});
    PanelFixture fixture(server.host());
    // Setting Combo1 also moves Combo2 to the other language, so this one index decides both sl
    // and tl. For 0 the list already shows the choice and nothing moves.
    fixture.list("Combo1")->setCurrentIndex(from);
    fixture.press(text);
    QVERIFY(fixture.waitForTranslation());
    // The scripted answer is the same for each row, so the row's text matters for the target
    // alone.
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("你好"));
    QVERIFY(fixture.messages.shown.isEmpty());
    const QList<ScriptedHttpServer::Request> received = server.requests();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].method, "GET");
    QCOMPARE(received[0].target, target);
}

void TestTranslationPanel::showsADictionaryReplyLineByLine()
{
    ScriptedHttpServer server;
    server.queue(
        {Behaviour::Answer,
         utf8Reply(
             R"([[["好","good","",""]],[["形容词",["好","良好","优良"]],["名词",["好处","利益"]]],"en"])")});
    PanelFixture fixture(server.host());
    fixture.list("Combo1")->setCurrentIndex(1);
    fixture.press(QStringLiteral("good"));
    QVERIFY(fixture.waitForTranslation());
    // When the reply's second element holds word classes, they are shown in place of the plain
    // pair, whose 好 gets no line of its own. Each class gives its name, a colon and its meanings
    // joined by commas. Line breaks stand between the classes, with none after the last.
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("形容词:好,良好,优良\n名词:好处,利益"));
}

// A text of several sentences comes back as several, each with its escapes; all are shown.
void TestTranslationPanel::showsEverySentenceOfTheReply()
{
    ScriptedHttpServer server;
    // The raw strings keep their backslashes, so the panel has to undo \" and \n itself, and a
    // quote or comma inside a sentence must not end it. Elements left out between commas are not
    // valid JSON, so a strict JSON parser would refuse this reply.
    server.queue({Behaviour::Answer, utf8Reply(R"([[["He said \"hi\", twice.\n","他说“嗨”，两次。\n",,,3],)"
                                               R"(["Then he left.","然后他走了。",,,3]],,"zh-CN"])")});
    PanelFixture fixture(server.host());
    fixture.press(QStringLiteral("他说“嗨”，两次。\n然后他走了。"));
    QVERIFY(fixture.waitForTranslation());
    // The sentences are joined with nothing between them: the line break comes from the \n escape
    // at the end of the first.
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("He said \"hi\", twice.\nThen he left."));
    QVERIFY(fixture.messages.shown.isEmpty());
}

void TestTranslationPanel::readsAGzipReply()
{
    ScriptedHttpServer server;
    // In zlib's terms 15 + 16 is the largest window with a gzip wrapper, which agrees with the
    // Content-Encoding header. The result must be the same as for the plain body.
    server.queue({Behaviour::Answer,
                  ScriptedHttpServer::reply(
                      compressed(PlainPair, 15 + 16),
                      "Content-Type: text/javascript; charset=UTF-8\r\nContent-Encoding: gzip\r\n")});
    PanelFixture fixture(server.host());
    fixture.press(QStringLiteral("hello"));
    QVERIFY(fixture.waitForTranslation());
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("你好"));
}

void TestTranslationPanel::aTextOf220GoesByTheFormRequestAfterItsMessage()
{
    ScriptedHttpServer server;
    // The value is escaped twice. The first decoding turns &amp;quot; into &quot; and &lt;br&gt;
    // into a br tag; then &quot; becomes a quotation mark and the tag is dropped, without a line
    // break in its place.
    server.queue({Behaviour::Answer,
                  utf8Reply("<html><textarea name=gtrans value=\"&amp;quot;long&amp;quot;&lt;br&gt;text\">"
                            "<div id=sug_exp></html>")});
    PanelFixture fixture(server.host());
    // 219 letters and one more character make 220, the shortest text that takes the form request.
    // The last character differs from the rest so that a text cut short would show in the body.
    const QString text = QString(219, u'x') + u'中';
    fixture.press(text);
    // The message informs and does not refuse: it is there when the press returns, and the whole
    // text is still sent.
    QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("请输入在220个以内的字符!")});
    QCOMPARE(fixture.messages.shown.value(0).form, MessageBoxes::Form::Information);
    QVERIFY(fixture.waitForTranslation());
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("\"long\"text"));
    const QList<ScriptedHttpServer::Request> received = server.requests();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0].method, "POST");
    QCOMPARE(received[0].target, "/");
    // The form request escapes even plain letters, so each x is sent as %78, where the quick
    // request writes it as itself. The three bytes of 中 follow.
    QCOMPARE(received[0].body, "js=y&prev=_t&hl=zh-CN&ie=UTF-8&layout=1&eotf=1&text=" +
                                   QByteArray(219, 'x').replace("x", "%78") +
                                   "%E4%B8%AD&file=&sl=zh-CN&tl=en");
}

void TestTranslationPanel::noNetworkIsToldInChinese()
{
    PanelFixture fixture(deadHost());
    // Text is put in first so that the empty box at the end shows that a failed request does not
    // bring the earlier result back.
    fixture.result()->setPlainText(QStringLiteral("earlier"));
    fixture.press(QStringLiteral("hello"));
    QVERIFY(waitUntil([&] { return !fixture.messages.shown.isEmpty(); }));
    QCOMPARE(fixture.messages.texts(),
             QStringList{QStringLiteral("无法连接在线翻译服务,请检查网络连接后再试!")});
    // A failed connection is a Warning, while the two messages about the length of the text are
    // Information.
    QCOMPARE(fixture.messages.shown.value(0).form, MessageBoxes::Form::Warning);
    QVERIFY(fixture.result()->toPlainText().isEmpty());
}

void TestTranslationPanel::aReplyWithoutATranslationIsToldInChinese()
{
    ScriptedHttpServer server;
    // The host does answer here, so the message has to speak of a missing translation and not of
    // the network.
    server.queue(
        {Behaviour::Answer, ScriptedHttpServer::reply("<html>busy</html>", "", "503 Service Unavailable")});
    PanelFixture fixture(server.host());
    fixture.press(QStringLiteral("hello"));
    QVERIFY(waitUntil([&] { return !fixture.messages.shown.isEmpty(); }));
    QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("没有得到译文,请稍后再试!")});
    QVERIFY(fixture.result()->toPlainText().isEmpty());
}

void TestTranslationPanel::aTricklingServerEndsAtTheTimeOutAndTheWindowKeepsWorking()
{
    ScriptedHttpServer server;
    // The reply comes in bit by bit, so a limit on silence alone could be put off by each arrival.
    // The 2500 ms have to cover the whole request.
    server.queue({Behaviour::Trickle, utf8Reply(PlainPair), 1000});
    PanelFixture fixture(server.host(), 2500ms);
    // Started before the press, so that time spent blocking inside the click is measured too.
    EventLoopPauseMeter meter;
    fixture.press(QStringLiteral("hello"));
    // The window answers while the request is out.
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    // setPlainText leaves the cursor at the start, where the typed mark would give "!hello".
    QTest::keyClick(fixture.source(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(fixture.source(), QStringLiteral("!"));
    QCOMPARE(fixture.source()->toPlainText(), QStringLiteral("hello!"));
    QVERIFY(waitUntil([&] { return !fixture.messages.shown.isEmpty(); }, 30000));
    QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("在线翻译服务没有及时回应,请稍后再试!")});
    QVERIFY(fixture.result()->toPlainText().isEmpty());
    qInfo("longest event loop pause while a translation trickled in: %lld ms over %d ticks",
          meter.longestPauseMs(), meter.ticks());
    // The bound lies well under the 2500 ms time-out, so a panel that blocked until its time-out
    // would not pass.
    QVERIFY2(meter.longestPauseMs() < 1000, qPrintable(QString::number(meter.longestPauseMs())));
}

void TestTranslationPanel::onlyTheLatestPressIsShown()
{
    ScriptedHttpServer server;
    // The first press's reply would come last.
    server.queue({Behaviour::AnswerLate, utf8Reply(R"([[["第一","first","",""]],,"en"])"), 1500});
    server.queue({Behaviour::Answer, utf8Reply(R"([[["第二","second","",""]],,"en"])")});
    // Ten seconds outlast the 1500 ms delay and the 2000 ms wait together, so the time-out has no
    // part in the result.
    PanelFixture fixture(server.host(), 10s);
    fixture.press(QStringLiteral("first"));
    // The first request has to be at the server before the second press, or the two scripts could
    // meet the wrong requests.
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    fixture.press(QStringLiteral("second"));
    QVERIFY(fixture.waitForTranslation());
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("第二"));
    // The first request was given up, and nothing of it turns up later.
    QVERIFY(waitUntil([&] { return server.closedConnections() == 2; }));
    QTest::qWait(2000);
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("第二"));
    QVERIFY(fixture.messages.shown.isEmpty());
}

void TestTranslationPanel::abortingLeavesNothingToArrive()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::AnswerLate, utf8Reply(PlainPair), 1000});
    PanelFixture fixture(server.host(), 1500ms);
    fixture.press(QStringLiteral("hello"));
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    fixture.panel.abortTranslation();
    QVERIFY(waitUntil([&] { return server.closedConnections() == 1; }));
    // Past the reply's time and the time-out: no translation, no message.
    QTest::qWait(2500);
    // An empty box means that aborting takes the in-progress note away too, although no message
    // follows.
    QVERIFY(fixture.result()->toPlainText().isEmpty());
    QVERIFY(fixture.messages.shown.isEmpty());
}

void TestTranslationPanel::saysItIsTranslatingWhileTheServerHoldsTheReply()
{
    ScriptedHttpServer server;
    server.queue({Behaviour::AnswerOnRelease, utf8Reply(PlainPair)});
    // The long time-out keeps the note from being cleared while the server still holds the reply.
    PanelFixture fixture(server.host(), 60s);
    fixture.result()->setPlainText(QStringLiteral("earlier"));
    fixture.press(QStringLiteral("hello"));
    QVERIFY(waitUntil([&] { return server.requests().size() == 1; }));
    // The request is at the server, which keeps its answer until told.
    QTest::qWait(100);
    QCOMPARE(fixture.result()->toPlainText(), InProgress);
    QVERIFY(fixture.messages.shown.isEmpty());

    // The count of 1 shows that the reply was still held when the note was checked.
    QCOMPARE(server.releaseHeld(), 1);
    QVERIFY(fixture.waitForTranslation());
    QCOMPARE(fixture.result()->toPlainText(), QStringLiteral("你好"));
    QVERIFY(fixture.messages.shown.isEmpty());
}

void TestTranslationPanel::theInProgressNoteGivesWayToTheOutcome_data()
{
    // Each row fills just one of the last two columns: a translation without a message, or a
    // message over an empty box.
    QTest::addColumn<bool>("serverListens");
    QTest::addColumn<ScriptedHttpServer::Script>("script");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");

    QTest::newRow("a translation") << true
                                   << ScriptedHttpServer::Script{Behaviour::Answer, utf8Reply(PlainPair)}
                                   << QStringLiteral("你好") << QString();
    QTest::newRow("the time-out") << true << ScriptedHttpServer::Script{Behaviour::NeverAnswer, {}}
                                  << QString() << QStringLiteral("在线翻译服务没有及时回应,请稍后再试!");
    // The fixture gets the dead host here, so the empty script is queued but not used.
    QTest::newRow("no server") << false << ScriptedHttpServer::Script{} << QString()
                               << QStringLiteral("无法连接在线翻译服务,请检查网络连接后再试!");
    QTest::newRow("a reply without a translation")
        << true
        << ScriptedHttpServer::Script{Behaviour::Answer, ScriptedHttpServer::reply("<html>busy</html>", "",
                                                                                   "503 Service Unavailable")}
        << QString() << QStringLiteral("没有得到译文,请稍后再试!");
    // The header announces 10000000 bytes, about 150 times the 65536 in the fixture's settings,
    // and the panel has to stop instead of taking them all.
    QTest::newRow("a reply too long")
        << true
        << ScriptedHttpServer::Script{Behaviour::Flood, "HTTP/1.1 200 OK\r\nContent-Length: 10000000\r\n\r\n",
                                      0, 10'000'000}
        << QString() << QStringLiteral("在线翻译服务的回复过长,已停止接收!");
}

// Whatever ends the request, the note goes: a message is shown over an empty box, never over the note.
void TestTranslationPanel::theInProgressNoteGivesWayToTheOutcome()
{
    QFETCH(bool, serverListens);
    QFETCH(ScriptedHttpServer::Script, script);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    ScriptedHttpServer server;
    server.queue(script);
    PanelFixture fixture(serverListens ? server.host() : deadHost(), 1000ms);
    QStringList boxWhileTold;
    // Copies the box's text at the moment a message appears. Looking after the fact could not tell
    // whether the note was cleared before the message or after it.
    fixture.messages.whileShown = [&](const ScriptedMessageBoxes::Shown &) {
        boxWhileTold.append(fixture.result()->toPlainText());
    };
    fixture.result()->setPlainText(QStringLiteral("earlier"));
    fixture.press(QStringLiteral("hello"));
    // Even a refused connection is reported through the event loop, which has not run since the
    // click, so the note has to be there still.
    QCOMPARE(fixture.result()->toPlainText(), InProgress);
    // Waits for the note to go and not for a message, as the first row has none.
    QVERIFY(waitUntil([&] { return fixture.result()->toPlainText() != InProgress; }, 30000));
    QCOMPARE(fixture.result()->toPlainText(), shown);
    QCOMPARE(fixture.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // One empty string stands for one message shown over an empty box; an empty list means that no
    // message came.
    QCOMPARE(boxWhileTold, message.isEmpty() ? QStringList() : QStringList{QString()});
}

void TestTranslationPanel::theButtonSaysWhatItDoes()
{
    FakeServices fake;
    TranslationPanel panel(fake.services, TranslationSettings{});
    panel.show();
    // A tool tip belongs to a window on the screen, so the test waits until this one is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(shownToolTip(*namedChild<QPushButton>(panel, "Command20")),
             QStringLiteral("将上方的原文译成所选的语言"));
}

VELBRIN_TEST_MAIN(TestTranslationPanel)
#include "tst_translation_panel.moc"
