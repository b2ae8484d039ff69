/*
 * Pins down the rules for downloads: how a suggested name is cleaned and made unique, which files
 * count as programs, how sizes, speeds and remaining times are worded, and how the speed is
 * measured. Most tests are tables, in which a slot ending in _data supplies rows and the slot of
 * the same name checks one row at a time. The tests that need files make them in a temporary
 * folder for each row. The speed test passes in its own times, so it neither waits nor depends on
 * the clock.
 */
#include "downloads/download_name.h"
#include "downloads/transfer_rate.h"
#include "downloads/transfer_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestDownloadRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleansTheSuggestedName_data()
    {
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("plain") << u"report 2024.zip"_s << u"report 2024.zip"_s;
        QTest::newRow("Chinese") << u"年度报告.pdf"_s << u"年度报告.pdf"_s;
        // Each separator becomes one underscore and the dots at the start are dropped, while those
        // further in stay: "../../etc/passwd" loses its first two dots and keeps the second pair.
        QTest::newRow("up and out") << u"../../etc/passwd"_s << u"_.._etc_passwd"_s;
        QTest::newRow("Windows path") << u"..\\..\\Windows\\win.ini"_s << u"_.._Windows_win.ini"_s;
        // Four control characters give four underscores. Besides the low ones and the tab, 0x7F
        // and 0x85 count as control characters too.
        QTest::newRow("control characters") << u"a\u0001b\tc\u007fd\u0085.txt"_s << u"a_b_c_d_.txt"_s;
        QTest::newRow("characters Windows refuses") << u"a<b>c:d\"e|f?g*h.txt"_s << u"a_b_c_d_e_f_g_h.txt"_s;
        QTest::newRow("hidden name") << u".bashrc"_s << u"bashrc"_s;
        // Dots and blanks are removed from both ends in whatever mixture they come; the dot before
        // the type stays.
        QTest::newRow("dots and blanks at the ends") << u" . name.txt. . "_s << u"name.txt"_s;
        // The separator leaves an underscore, so the name is not empty and the fallback of the
        // next two rows is not used.
        QTest::newRow("nothing left") << u"../"_s << u"_"_s;
        QTest::newRow("empty") << QString() << u"下载"_s;
        QTest::newRow("dots only") << u"..."_s << u"下载"_s;
        // The limit is 200 characters: 197 for the name and 3 for ".gz". Only the last suffix
        // counts as the type, so ".tar" is cut off with the rest of the long name.
        QTest::newRow("too long, the type kept")
            << QString(300, u'x') + u".tar.gz"_s << QString(197, u'x') + u".gz"_s;
    }
    void cleansTheSuggestedName()
    {
        QFETCH(QString, suggested);
        QFETCH(QString, cleaned);
        QCOMPARE(DownloadName::cleaned(suggested), cleaned);
    }

    void neverSuggestsAnExistingFile_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("free") << QStringList() << u"a.zip"_s << u"a.zip"_s;
        // The number goes before the type, so the file keeps it.
        QTest::newRow("taken") << QStringList{u"a.zip"_s} << u"a.zip"_s << u"a (1).zip"_s;
        // Counts up until a name is free: with "a.zip" and "a (1).zip" taken, the result is "a
        // (2).zip".
        QTest::newRow("taken twice") << QStringList{u"a.zip"_s, u"a (1).zip"_s} << u"a.zip"_s
                                     << u"a (2).zip"_s;
        QTest::newRow("no type") << QStringList{u"README"_s} << u"README"_s << u"README (1)"_s;
        // The slash at the end tells the test to make a folder. A folder occupies a name just as a
        // file does.
        QTest::newRow("a folder of that name") << QStringList{u"dir/"_s} << u"dir"_s << u"dir (1)"_s;
    }
    void neverSuggestsAnExistingFile()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QFETCH(QString, suggested);
        QTemporaryDir folder;
        for (const QString &file : existing) {
            if (file.endsWith(u'/'))
                QVERIFY(QDir(folder.path()).mkdir(file));
            else
                QVERIFY(QFile(folder.filePath(file)).open(QIODevice::WriteOnly));
        }
        // The result is a full path, so the expected name is joined to the same folder.
        QCOMPARE(DownloadName::unusedPath(folder.path(), name), folder.filePath(suggested));
    }

    void knowsWhatRunsWhenOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("runBit");
        QTest::addColumn<bool>("program");
        // From here to ".desktop" the run bit is off, so the suffix alone must be enough, in
        // capitals as well.
        QTest::newRow(".exe") << u"setup.exe"_s << false << true;
        QTest::newRow(".EXE") << u"SETUP.EXE"_s << false << true;
        QTest::newRow(".msi") << u"a.msi"_s << false << true;
        QTest::newRow(".bat") << u"a.bat"_s << false << true;
        QTest::newRow(".sh") << u"install.sh"_s << false << true;
        QTest::newRow(".desktop") << u"app.desktop"_s << false << true;
        // The opposite case: no suffix, and the run bit alone makes it a program.
        QTest::newRow("run bit") << u"tool"_s << true << true;
        QTest::newRow("document") << u"report.pdf"_s << false << false;
        QTest::newRow("archive") << u"a.zip"_s << false << false;
        QTest::newRow("picture") << u"a.png"_s << false << false;
    }
    void knowsWhatRunsWhenOpened()
    {
        QFETCH(QString, name);
        QFETCH(bool, runBit);
        QFETCH(bool, program);
        QTemporaryDir folder;
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Set or cleared explicitly, so that each row has the owner's run bit it asks for. The
        // file must exist by now, as permissions belong to the file and not to the name.
        QVERIFY(file.setPermissions(runBit ? file.permissions() | QFileDevice::ExeOwner
                                           : file.permissions() & ~QFileDevice::ExeOwner));
        QCOMPARE(DownloadName::isProgram(file.fileName()), program);
    }

    void writesSizesSpeedsAndTimeLeft_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The texts are made here, while the table is built; the test slot only compares two
        // strings. A size of -1 stands for unknown.
        QTest::newRow("unknown size") << TransferText::size(-1) << u"大小未知"_s;
        // The last value below 1024, and so still in whole bytes. The next row gives 1536 / 1024 =
        // 1.5 with one decimal.
        QTest::newRow("bytes") << TransferText::size(1023) << u"1023 字节"_s;
        QTest::newRow("KB") << TransferText::size(1536) << u"1.5 KB"_s;
        QTest::newRow("20 MB") << TransferText::size(20 * 1024 * 1024) << u"20.0 MB"_s;
        // Widened before the shift, because 3 << 30 does not fit into a 32-bit int.
        QTest::newRow("GB") << TransferText::size(qint64(3) << 30) << u"3.0 GB"_s;
        QTest::newRow("speed") << TransferText::speed(1.2 * 1024 * 1024) << u"1.2 MB/秒"_s;
        QTest::newRow("standing still") << TransferText::speed(0) << u"0 字节/秒"_s;
        QTest::newRow("seconds") << TransferText::left(8 * 1024, 1024) << u"剩余 8 秒"_s;
        // 10 bytes at 1024 a second take about 0.01 seconds; rounding up keeps the text from
        // saying 0 while bytes are still missing.
        QTest::newRow("part of a second, rounded up") << TransferText::left(10, 1024) << u"剩余 1 秒"_s;
        QTest::newRow("minutes") << TransferText::left(200, 1) << u"剩余 3 分 20 秒"_s;
        // 7500 seconds are 2 × 3600 + 5 × 60. From an hour on the text has hours and minutes,
        // without seconds.
        QTest::newRow("hours") << TransferText::left(7500, 1) << u"剩余 2 小时 5 分"_s;
        // Without a speed there is nothing to divide by, so the time is unknown rather than
        // endless.
        QTest::newRow("no speed") << TransferText::left(100, 0) << u"剩余时间未知"_s;
        QTest::newRow("no size") << TransferText::left(-1, 100) << u"剩余时间未知"_s;
    }
    void writesSizesSpeedsAndTimeLeft()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void measuresTheSpeedOverTheLastSeconds()
    {
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        TransferRate rate;
        QCOMPARE(rate.bytesPerSecond(), 0.0);
        rate.note(start, 0);
        // One sample covers no span of time, so there is no speed yet.
        QCOMPARE(rate.bytesPerSecond(), 0.0);
        // note takes the total so far, not the bytes since the last call: 500,000 bytes in half a
        // second are 1,000,000 a second.
        rate.note(start.addMSecs(500), 500'000);
        QCOMPARE(rate.bytesPerSecond(), 1'000'000.0);
        // Ten seconds at 1 MB/s, then a stall of four: the stall shows, not the average.
        for (int s = 1; s <= 10; ++s)
            rate.note(start.addSecs(s), 500'000 + qint64(s) * 1'000'000);
        // An average since the start would be 10,500,000 / 10 = 1,050,000, so the early samples
        // must have dropped out by now.
        QCOMPARE(rate.bytesPerSecond(), 1'000'000.0);
        // The total is that of second 10, so nothing arrived in four seconds. The average since
        // the start would still be 750,000; zero is right only if the measurement reaches back no
        // further than second 10.
        rate.note(start.addSecs(14), 10'500'000);
        QCOMPARE(rate.bytesPerSecond(), 0.0);
    }
};

QTEST_APPLESS_MAIN(TestDownloadRules)
#include "tst_download_rules.moc"
