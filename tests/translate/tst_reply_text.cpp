/*
 * Checks the functions that build translation requests and read the replies, by comparing strings
 * with strings: no server, window or event loop takes part. Most tests are tables, with one row
 * for each rule. The pieces meet in the last tests, where escaped text appears inside whole
 * request URLs and bodies, and a page is first searched for its translation and then cleaned.
 */
#include "translate/reply_text.h"
#include "translate/translation_query.h"

#include <QTest>

using namespace GetPostByXmlHttp;
using namespace TranslationQuery;

class TestReplyText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void encodesEveryUtf8Byte_data();
    void encodesEveryUtf8Byte();
    void findsTheTextBetweenMarkers_data();
    void findsTheTextBetweenMarkers();
    void cleansTheReply_data();
    void cleansTheReply();
    void holdsTheLanguageCodesInOrder();
    void buildsTheQuickRequest_data();
    void buildsTheQuickRequest();
    void buildsTheFormRequest();
    void readsTheFormReply();
};

void TestReplyText::encodesEveryUtf8Byte_data()
{
    // Each byte of the UTF-8 form becomes a percent sign and two capital hex digits, even for
    // letters and digits, so the result is three times as long as the bytes: 中文 is 2 characters, 6
    // bytes and 18 characters escaped.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("letters are escaped too") << QStringLiteral("abc") << QStringLiteral("%61%62%63");
    QTest::newRow("中文") << QStringLiteral("中文") << QStringLiteral("%E4%B8%AD%E6%96%87");
    QTest::newRow("space is %20") << QStringLiteral("a b") << QStringLiteral("%61%20%62");
    QTest::newRow("reserved characters") << QStringLiteral("&=?#+%") << QStringLiteral("%26%3D%3F%23%2B%25");
    QTest::newRow("line break kept as typed") << QStringLiteral("a\nb") << QStringLiteral("%61%0A%62");
    // In a QString this character is a surrogate pair. The two halves have to be encoded together
    // into four bytes; one at a time they would give two invalid three-byte sequences.
    QTest::newRow("outside the basic plane") << QStringLiteral("😀") << QStringLiteral("%F0%9F%98%80");
}

void TestReplyText::encodesEveryUtf8Byte()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(UTF8EncodeURI(text), encoded);
}

void TestReplyText::findsTheTextBetweenMarkers_data()
{
    // No result and an empty result look the same here, because QString treats null and empty as
    // equal in comparisons.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("between");

    QTest::newRow("aXb") << "aXb"
                         << "a"
                         << "b"
                         << "X";
    // The search for the end marker starts one character after the end of the start marker, so
    // what lies between is never empty when a match is found.
    QTest::newRow("an end right after the start is not taken") << "ab"
                                                               << "a"
                                                               << "b"
                                                               << "";
    // The start marker is at 0 and the text begins at 1. The search for the end starts at 2,
    // passes over the "b" at 1 and finds the one at 3, which leaves "bx".
    QTest::newRow("the next end is") << "abxb"
                                     << "a"
                                     << "b"
                                     << "bx";
    QTest::newRow("no start") << "xyz"
                              << "a"
                              << "b"
                              << "";
    QTest::newRow("no end") << "aXYZ"
                            << "a"
                            << "b"
                            << "";
    QTest::newRow("first start, next end") << "<<1>><<2>>"
                                           << "<<"
                                           << ">>"
                                           << "1";
    // The capital A at 0 does not match; the start is the "a" at 4 and the end the "b" at 6.
    QTest::newRow("case counts") << "AxB aYb"
                                 << "a"
                                 << "b"
                                 << "Y";
    // The text would begin at 3, the length of the string, so the search for an end starts beyond
    // it and has to give an empty result.
    QTest::newRow("start at the very end") << "xxa"
                                           << "a"
                                           << "b"
                                           << "";
}

void TestReplyText::findsTheTextBetweenMarkers()
{
    QFETCH(QString, text);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, between);
    QCOMPARE(GetBetween(text, start, end), between);
}

void TestReplyText::cleansTheReply_data()
{
    // The mode picks the format: GET reads the nested array, POST cleans the form's escaped text.
    // The replies are mostly raw strings, so \n or \" in them is a backslash and a letter or
    // quote, as it comes over the wire.
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("cleaned");

    // The empty place between two commas is not valid JSON, so a strict JSON parser would refuse
    // this reply.
    QTest::newRow("one translation pair")
        << QStringLiteral(R"([[["你好","hello","",""]],,"en"])") << "GET" << QStringLiteral("你好");
    // When the second element holds a dictionary, its lines replace the sentence: the leading 好
    // does not appear by itself. Lines are joined with \r\n, with none after the last.
    QTest::newRow("dictionary reply: a line per part of speech")
        << QStringLiteral(
               R"([[["好","good","",""]],[["形容词",["好","良好","优良"]],["名词",["好处","利益"]]],"en"])")
        << "GET" << QStringLiteral("形容词:好,良好,优良\r\n名词:好处,利益");
    QTest::newRow("as the service sends it, elements left out")
        << QStringLiteral(R"([[["早上好","good morning",,,10]],,"en"])") << "GET" << QStringLiteral("早上好");
    // Nothing is put between the sentences; the blank after "morning." is part of the first one.
    QTest::newRow("several sentences, joined")
        << QStringLiteral(R"([[["Good morning. ","早上好。",,,3],["How are you?","你好吗？",,,3]],,"zh-CN"])")
        << "GET" << QStringLiteral("Good morning. How are you?");
    QTest::newRow("sentences over several lines")
        << QStringLiteral(R"([[["第一行\n","line one\n",,,3],["第二行","line two",,,3]],,"en"])") << "GET"
        << QStringLiteral("第一行\n第二行");
    // The second entry has null in the place of the translation. It has to add nothing, not the
    // word "null".
    QTest::newRow("the spelling in Latin letters adds nothing")
        << QStringLiteral(R"([[["你好","hello",null,null,1],[null,null,"Nǐ hǎo"]],null,"en"])") << "GET"
        << QStringLiteral("你好");
    QTest::newRow("escaped quotes") << QStringLiteral(R"([[["He said \"hi\"","他说“嗨”",,,1]],,"zh-CN"])")
                                    << "GET" << QStringLiteral("He said \"hi\"");
    // The text holds an escaped quote followed by a comma, so looking for the next quote and comma
    // would stop after Yes. A backslash has to be read together with the character after it.
    QTest::newRow("an escaped quote before a comma does not cut")
        << QStringLiteral(
               R"([[["\"Yes\", he said.","“是的，”他说。",,,1],[" Then he left.","然后他走了。",,,1]],,"zh-CN"])")
        << "GET" << QStringLiteral("\"Yes\", he said. Then he left.");
    // Escapes have to be read from left to right in one pass: \\temp is a backslash and then
    // "temp", while replacing \t first would turn its middle into a tab.
    QTest::newRow("backslashes, slashes and control escapes")
        << QStringLiteral(R"([[["C:\\temp\/a\tb\r\nc","C:\\temp",,,1]],,"en"])") << "GET"
        << QStringLiteral("C:\\temp/a\tb\r\nc");
    QTest::newRow("\\u escapes, a pair for one character")
        << QStringLiteral(R"([[["\u003cb\u003e \u4F60 \ud83d\ude00","<b> you 😀",,,1]],,"en"])") << "GET"
        << QStringLiteral("<b> 你 😀");
    QTest::newRow("brackets and quotes in the text are text")
        << QStringLiteral(R"([[["[1]],[\"x\"]]]","[1]],[\"x\"]]]",,,1]],,"en"])") << "GET"
        << QStringLiteral("[1]],[\"x\"]]]");
    // Only the name and the first word list of each entry are used; the nested list of meanings,
    // the base word and the number after them are passed over.
    QTest::newRow("dictionary as the service sends it")
        << QStringLiteral(
               R"([[["好","good",,,0]],[["形容词",["好","良好"],[["好",["good","fine"],,0.6]],"good",3],["名词",["利益"],[["利益",["good"]]],"good",1]],"en"])")
        << "GET" << QStringLiteral("形容词:好,良好\r\n名词:利益");
    // The words are joined by a bare comma and are not quoted, so a comma inside a word stays as
    // it is.
    QTest::newRow("a dictionary word with a quote")
        << QStringLiteral(R"([[["好","good",,,0]],[["形容词",["\"好\"","良, 好"]]],"en"])") << "GET"
        << QStringLiteral("形容词:\"好\",良, 好");
    QTest::newRow("blanks between the elements")
        << QStringLiteral("[[ [\"早上好\" , \"good morning\" , , ,10] ]\r\n, ,\"en\"]") << "GET"
        << QStringLiteral("早上好");
    QTest::newRow("a raw tab in a string is kept")
        << QStringLiteral("[[[\"a\tb\",\"a b\",,,1]],,\"en\"]") << "GET" << QStringLiteral("a\tb");
    // The first string is complete here, but the array never closes, so the result is empty and
    // not the part that could be read. The next two rows give the same for replies that are no
    // array at all.
    QTest::newRow("cut short") << QStringLiteral(R"([[["早上好","good mor)") << "GET" << QString();
    QTest::newRow("no markers") << QStringLiteral("<html>404</html>") << "GET" << QString();
    QTest::newRow("empty reply") << QString() << "GET" << QString();
    // A mode that is neither GET nor POST returns the reply unchanged.
    QTest::newRow("mode is exact: get is not GET")
        << QStringLiteral(R"([[["你好","hello","",""]],,"en"])") << "get"
        << QStringLiteral(R"([[["你好","hello","",""]],,"en"])");
    // The quotes are escaped twice. First &amp;quot; becomes a quote, then &lt; is removed, which
    // leaves br&gt;, and that is removed last. No blank takes the place of the line break, so the
    // words around it touch.
    QTest::newRow("form reply entities") << QStringLiteral("say &amp;quot;hi&amp;quot;&lt;br&gt;next line")
                                         << "POST" << QStringLiteral("say \"hi\"next line");
    // The two halves are removed independently: the lone &lt; before "c" and the lone br&gt; after
    // the blank go as well.
    QTest::newRow("every &lt; and br&gt;")
        << QStringLiteral("a&lt;br&gt;b&lt;c br&gt;d") << "POST" << QStringLiteral("abc d");
    // Removing "br&gt;" first would leave "&lt;", which the next step would remove too.
    QTest::newRow("&lt; goes before br&gt;")
        << QStringLiteral("x&lbr&gt;t;y") << "POST" << QStringLiteral("x&lt;y");
    QTest::newRow("&quot; left alone")
        << QStringLiteral("&quot;x&quot;") << "POST" << QStringLiteral("&quot;x&quot;");
}

void TestReplyText::cleansTheReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, mode);
    QFETCH(QString, cleaned);
    QCOMPARE(CleanReply(reply, mode), cleaned);
}

void TestReplyText::holdsTheLanguageCodesInOrder()
{
    const QStringList codes = languageCodes();
    // The size is checked first because a failed QCOMPARE leaves the test, so an empty list never
    // reaches first(). The later checks pin positions 14 to 17 and 47 to 49; a code added or lost
    // before them would shift them.
    QCOMPARE(codes.size(), 57);
    QCOMPARE(codes.first(), QStringLiteral("zh-CN"));
    QCOMPARE(codes[1], QStringLiteral("en"));
    QCOMPARE(codes.mid(14, 4), QStringList({"de", "ru", "fr", "tl"}));
    QCOMPARE(codes.mid(47, 3), QStringList({"iw", "el", "hu"}));
    QCOMPARE(codes.last(), QStringLiteral("vi"));
    QVERIFY(!codes.contains(QString()));
}

void TestReplyText::buildsTheQuickRequest_data()
{
    // The source goes into sl and the target into tl. hl stays zh-CN in every row, also where the
    // target is en.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");

    QTest::newRow("abc from 英语 to 中文")
        << "abc"
        << "en"
        << "zh-CN"
        << "http://host.test/translate_a/t?client=t&text=%61%62%63&hl=zh-CN&sl=en&tl=zh-CN&pc=0&prev=btn";
    QTest::newRow("中文 from 中文 to 英语")
        << "中文"
        << "zh-CN"
        << "en"
        << "http://host.test/translate_a/"
           "t?client=t&text=%E4%B8%AD%E6%96%87&hl=zh-CN&sl=zh-CN&tl=en&pc=0&prev=btn";
    QTest::newRow("nothing trimmed") << " a "
                                     << "en"
                                     << "zh-CN"
                                     << "http://host.test/translate_a/"
                                        "t?client=t&text=%20%61%20&hl=zh-CN&sl=en&tl=zh-CN&pc=0&prev=btn";
}

void TestReplyText::buildsTheQuickRequest()
{
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, url);
    QCOMPARE(quickRequestUrl(QStringLiteral("host.test"), text, source, target), url);
}

void TestReplyText::buildsTheFormRequest()
{
    QCOMPARE(formRequestUrl(QStringLiteral("host.test")), QStringLiteral("http://host.test/"));
    // The body is compared as one string, so the order of the fields counts, as does file=, which
    // is sent without a value.
    QCOMPARE(formRequestBody(QStringLiteral("a中"), QStringLiteral("zh-CN"), QStringLiteral("en")),
             QStringLiteral(
                 "js=y&prev=_t&hl=zh-CN&ie=UTF-8&layout=1&eotf=1&text=%61%E4%B8%AD&file=&sl=zh-CN&tl=en"));
}

void TestReplyText::readsTheFormReply()
{
    // The quotes inside the value are written as &amp;quot;, so they do not end the attribute.
    // Once cut out, the value is cleaned like any POST reply, which is why "twice" follows the
    // quote directly.
    const QString page = QStringLiteral(
        R"(<html><textarea name=gtrans value="He said &amp;quot;hi&amp;quot;&lt;br&gt;twice"><div id=sug_exp>...</html>)");
    QCOMPARE(formReplyTranslation(page), QStringLiteral("He said \"hi\"twice"));
    QCOMPARE(formReplyTranslation(QStringLiteral("<html>nothing</html>")), QString());
}

// This main creates no application object, so code tested here must not need one, nor an event
// loop.
QTEST_APPLESS_MAIN(TestReplyText)
#include "tst_reply_text.moc"
