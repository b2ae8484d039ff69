#include "platform/web_view.h"
#include "support/fake_services.h"
#include "support/test_main.h"
#include "support/web_test_helpers.h"

#include <QDirIterator>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Notes, from the document's creation on, every picture, style and script that loaded or failed
// (their events end at the document), and every script error.
QWebEngineScript loadRecorder()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("loadRecorder"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QStringLiteral(
        "window.__loads={loaded:[],failed:[],errors:[]};"
        "function __address(t){return t.currentSrc||t.src||t.href||'';}"
        "document.addEventListener('load',function(e){__loads.loaded.push(__address(e.target));},true);"
        "document.addEventListener('error',function(e){__loads.failed.push(__address(e.target));},true);"
        "addEventListener('error',function(e){if(e.target===window)__loads.errors.push(e.message);});"));
    return script;
}

// What the page failed to show of its own local files, one line each; remote ones cannot load here.
// A frame the engine refused holds an error page of another origin instead of the file.
constexpr QStringView missingLocalParts =
    u"(function(){var p=[],r=window.__loads;"
    u"function local(u){return u.indexOf('file:')===0;}"
    u"r.failed.forEach(function(u){if(local(u))p.push('failed '+u);});"
    u"r.errors.forEach(function(m){p.push('script error '+m);});"
    u"Array.prototype.forEach.call(document.images,function(i){"
    u"if(local(i.currentSrc||i.src)&&!(i.complete&&i.naturalWidth>0))p.push('picture '+i.src);});"
    u"document.querySelectorAll('link[rel~=stylesheet]').forEach(function(l){"
    u"if(local(l.href)&&!l.sheet)p.push('style '+l.href);});"
    u"document.querySelectorAll('script[src]').forEach(function(s){"
    u"if(local(s.src)&&r.loaded.indexOf(s.src)<0)p.push('script '+s.src);});"
    u"document.querySelectorAll('iframe[src]').forEach(function(f){var d=null;"
    u"try{d=f.contentDocument;}catch(e){}"
    u"if(local(f.src)&&!(d&&d.URL===f.src))p.push('frame '+f.src);});"
    u"return p.join('\\n');})()";

// How many of the page's own local pictures, styles, scripts and frames loaded, and how many it has.
constexpr QStringView loadedLocalParts =
    u"window.__loads.loaded.filter(function(u){return u.indexOf('file:')===0;}).length";
constexpr QStringView localParts =
    u"Array.prototype.filter.call(document.querySelectorAll('img[src],link[rel~=stylesheet],script[src],"
    u"iframe[src]'),function(e){return (e.src||e.href).indexOf('file:')===0;}).length";

} // namespace

// The shipped local pages show all of their own, and their scripts read no other file and reach no
// server.
class TestLocalPages : public QObject, FakeServices
{
    Q_OBJECT
public:
    TestLocalPages() : FakeServices(TempAppDir::Content::ShippedData) {}

private:
    // Loads a page of the test's own from the program's Data folder, where the shipped pages are.
    void loadProbe(WebView &view, const QByteArray &script)
    {
        dir.write(u"\\Data\\Nav1\\probe.htm",
                  "<html><head><meta charset=utf-8></head><body>probe<script>window.result='pending';" +
                      script + "</script></body></html>");
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(dir.path(u"\\Data\\Nav1\\probe.htm"));
        QVERIFY(finished.wait(20000));
    }

private Q_SLOTS:
    void everyShippedPageShowsItsPicturesStylesScriptsAndFrames_data()
    {
        QTest::addColumn<QString>("page");
        const QString data = dir.path(u"\\Data");
        QDirIterator pages(data, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int count = 0;
        while (pages.hasNext()) {
            const QString page = pages.next();
            QTest::newRow(qPrintable(QDir(data).relativeFilePath(page))) << page;
            ++count;
        }
        QVERIFY(count >= 15);
        // None of them has a picture or a frame yet: a page of every kind the shipped ones may hold.
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(dir.path(u"\\Data\\Nav1\\every_kind.png")));
        dir.write(u"\\Data\\Nav1\\every_kind.js", "document.title='ran';");
        dir.write(
            u"\\Data\\Nav1\\every_kind.htm",
            "<html><head><link rel=stylesheet href='nav.css'><script src='every_kind.js'></script></head>"
            "<body><img src='every_kind.png'><img src='../Images/tv_cover.png'>"
            "<iframe src='DH1.htm'></iframe></body></html>");
        QTest::newRow("a page of every kind") << dir.path(u"\\Data\\Nav1\\every_kind.htm");
    }
    void everyShippedPageShowsItsPicturesStylesScriptsAndFrames()
    {
        QFETCH(QString, page);
        WebView view(services);
        view.page()->scripts().insert(loadRecorder());
        view.resize(713, 456);
        view.show();
        QSignalSpy finished(&view, &WebView::DocumentComplete);
        view.Navigate(page);
        QVERIFY(finished.wait(20000));
        QVERIFY(waitForScript(&view, "document.readyState", "complete"));
        QCOMPARE(evaluate(&view, missingLocalParts.toString()).toString(), QString());
        // Its parts did load, not only fail unnoticed.
        QVERIFY(evaluate(&view, loadedLocalParts.toString()).toInt() >=
                evaluate(&view, localParts.toString()).toInt());
    }

    // Whatever a script of a local page asks for, it reads no local file: neither outside the
    // program's pages, nor the user's notes, nor the shipped files themselves. A frame of a shipped
    // page still shows it.
    void scriptsReadNoLocalFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("reader");
        QTest::addColumn<bool>("readable");
        const QByteArray fetch = "fetch(address).then(function(r){return r.text();})"
                                 ".then(function(t){result=t;},function(){result='refused';});";
        const QByteArray xhr = "var x=new XMLHttpRequest();x.onload=function(){result=x.responseText;};"
                               "x.onerror=function(){result='refused';};"
                               "try{x.open('GET',address);x.send();}catch(e){result='refused';}";
        const QByteArray frame = "var f=document.createElement('iframe');f.onload=function(){"
                                 "try{result=f.contentDocument.body.innerText;}catch(e){result='refused';}};"
                                 "f.src=address;document.body.appendChild(f);";
        QTest::newRow("fetch beside the program") << "\\secret.txt" << fetch << false;
        QTest::newRow("XMLHttpRequest beside the program") << "\\secret.txt" << xhr << false;
        QTest::newRow("frame beside the program") << "\\secret.txt" << frame << false;
        QTest::newRow("fetch of a note") << "\\Data\\Txt\\secret.txt" << fetch << false;
        QTest::newRow("frame of a note") << "\\Data\\Txt\\secret.txt" << frame << false;
        QTest::newRow("fetch of a shipped page") << "\\Data\\Nav1\\secret.htm" << fetch << false;
        QTest::newRow("frame of a shipped page") << "\\Data\\Nav1\\secret.htm" << frame << true;
    }
    void scriptsReadNoLocalFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, reader);
        QFETCH(bool, readable);
        dir.write(file, "SECRET-4711");
        WebView view(services);
        view.resize(400, 300);
        const QByteArray address = QUrl::fromLocalFile(dir.path(file)).toEncoded();
        loadProbe(view, "var address='" + address + "';" + reader);
        QVERIFY(waitUntil([&] { return evaluate(&view, "result").toString() != QLatin1String("pending"); }));
        QCOMPARE(evaluate(&view, "result").toString().contains(QLatin1String("SECRET-4711")), readable);
        dir.remove(file);
    }

    // A script's own connection, by socket or request, never reaches a server: the server sees
    // nothing while the script is told it failed.
    void scriptsReachNoServer_data()
    {
        QTest::addColumn<QByteArray>("connection");
        QTest::newRow("WebSocket") << QByteArray("var w=new WebSocket('ws://'+server+'/');"
                                                 "w.onopen=function(){result='open';};"
                                                 "w.onclose=function(){result='refused';};");
        QTest::newRow("fetch") << QByteArray(
            "fetch('http://'+server+'/?leak',{mode:'no-cors'}).then("
            "function(){result='answered';},function(){result='refused';});");
        QTest::newRow("EventSource") << QByteArray("var s=new EventSource('http://'+server+'/');"
                                                   "s.onerror=function(){s.close();result='refused';};");
    }
    void scriptsReachNoServer()
    {
        QFETCH(QByteArray, connection);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] { ++connections; });
        WebView view(services);
        view.resize(400, 300);
        loadProbe(view,
                  "var server='127.0.0.1:" + QByteArray::number(server.serverPort()) + "';" + connection);
        QVERIFY(waitForScript(&view, "result", "refused"));
        // A connection the engine made would be waiting by now: it came before the script's answer.
        QVERIFY(!server.waitForNewConnection(0));
        QCOMPARE(connections, 0);
    }
};

VELBRIN_TEST_MAIN(TestLocalPages)
#include "tst_local_pages.moc"
