/*
 * Tests LinkList::caption() and LinkList::address(), which pick entry i out of one long text and
 * return no value when it cannot be read. A caption ends at the word Left and an address at the
 * word link. The tables use small made-up texts; the last test runs both functions over the
 * shipped file and passes each address on to PlatformCommands.
 */
#include "app/link_list.h"
#include "core/gbk_codec.h"
#include "core/platform_commands.h"
#include "link_fixtures.h"

#include <QFile>
#include <QTest>

using LinkFixtures::entries;

// The captions and addresses the navigation pane reads from its link list.
class TestLinkList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("caption"); // "<none>" when the entry cannot be read
        QTest::newRow("first") << entries(40) << 0 << "name0";
        QTest::newRow("last") << entries(40) << 39 << "name39";
        // entries(5) holds entries 0 to 4, so 5 is the first index past the end.
        QTest::newRow("beyond the file") << entries(5) << 5 << "<none>";
        QTest::newRow("no Left") << "Caption0=abc url0=x" << 0 << "<none>";
        QTest::newRow("text before Left kept, line break included")
            << "Caption0=ab\r\ncdLeft" << 0 << "ab\r\ncd";
        // Three fillers put the tested entry at index 3, the number that its own text carries.
        const QString first3 = "Caption0=Left Caption1=Left Caption2=Left ";
        // With i = 3 the piece 3=a3=b3= loses all three 3= and leaves ab.
        QTest::newRow("every i= removed") << first3 + "Caption3=a3=b3=Left" << 3 << "ab";
        // Only 3= goes, even out of 13=, so 3=a13=b4= becomes a1b4=.
        QTest::newRow("other numbers kept") << first3 + "Caption3=a13=b4=Left" << 3 << "a1b4=";
        QTest::newRow("case matters") << "caption0=aLeft" << 0 << "<none>";
        QTest::newRow("Left of a later entry") << "Caption0=a Caption1=bLeft" << 0 << "<none>";
    }
    void captions()
    {
        QFETCH(QString, text);
        QFETCH(int, i);
        QFETCH(QString, caption);
        QCOMPARE(LinkList::caption(text, i).value_or("<none>"), caption);
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << entries(40) << 7 << "http://s7.cn/";
        QTest::newRow("no link") << "url0=http://a.cn/" << 0 << "<none>";
        // The first link ends the address, so one inside the path cuts it short and linkpage is
        // lost.
        QTest::newRow("address cut at link") << "url0=http://a.cn/linkpage/link" << 0 << "http://a.cn/";
        // "url" inside address 0 makes a piece of its own: entry 1 reads the rest of address 0.
        QTest::newRow("url in an address shifts later entries")
            << "url0=http://a.cn/?url=xlink url1=http://b.cn/link" << 1 << "=x";
    }
    void addresses()
    {
        QFETCH(QString, text);
        QFETCH(int, i);
        QFETCH(QString, address);
        QCOMPARE(LinkList::address(text, i).value_or("<none>"), address);
    }

    void shippedLinkFileNamesEveryLink()
    {
        QFile file(QStringLiteral(VELBRIN_DATA_DIR "/Data/Nav1/sycx.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is GBK text, so it is decoded before the entries are looked up in it.
        const QString text = GbkCodec::decode(file.readAll());
        for (int i = 0; i < LinkList::Count; ++i) {
            const auto caption = LinkList::caption(text, i);
            QVERIFY2(caption && !caption->isEmpty() && caption->size() <= 4, qPrintable(QString::number(i)));
            const auto address = LinkList::address(text, i);
            QVERIFY2(address && address->startsWith("http"), qPrintable(QString::number(i)));
            // The host is fixed to Linux, so the result does not depend on the machine that runs
            // the test.
            QVERIFY2(PlatformCommands(HostOs::Linux).openAddress(*address), qPrintable(*address));
        }
    }
};

// No application object is made: these functions work on strings and need no widgets.
QTEST_APPLESS_MAIN(TestLinkList)
#include "tst_link_list.moc"
