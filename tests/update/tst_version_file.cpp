/*
 * Pins down which replies to a version request yield a version and how the resulting question is
 * worded. Replies are built by hand, so no request is sent. latestVersion() runs once per table
 * row, accepted replies first and then rejected ones.
 */
#include "update/version_file.h"

#include <QTest>

using VersionFile::Reply;

// Needed before Reply can be a test data column, and must stand outside any namespace.
Q_DECLARE_METATYPE(Reply)

namespace {

const QUrl VersionFileUrl(QStringLiteral("http://www.velbrin.cn/vlbrjc.txt"));

// Fills both body fields from the same bytes; Latin-1 gives one character per byte. The default
// address stands for a reply that was not redirected.
Reply complete(int status, const QByteArray &body, const QUrl &from = VersionFileUrl)
{
    return Reply{true, status, from, body, QString::fromLatin1(body)};
}

} // namespace

class TestVersionFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void latestVersion_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("latest");
        QTest::newRow("exact") << complete(200, "Tide3") << true << "Tide3";
        QTest::newRow("line break kept") << complete(200, "Tide3\r\n") << true << "Tide3\r\n";
        QTest::newRow("blanks kept") << complete(200, " Tide3 ") << true << " Tide3 ";
        QTest::newRow("another version") << complete(200, "Tide4") << true << "Tide4";
        QTest::newRow("other 2xx") << complete(203, "Tide4") << true << "Tide4";
        // Together with the 65-byte row this fixes the length limit: 64 passes, 65 fails.
        QTest::newRow("64 bytes") << complete(200, QByteArray(64, 'x')) << true << QString(64, u'x');
        QTest::newRow("host in other case")
            << complete(200, "Tide4", QUrl("http://WWW.Velbrin.CN/vlbrjc.txt")) << true << "Tide4";
        QTest::newRow("redirect on the vendor's host")
            << complete(200, "Tide4", QUrl("https://www.velbrin.cn/v2/vlbrjc.txt")) << true << "Tide4";

        QTest::newRow("empty") << complete(200, "") << false << QString();
        QTest::newRow("404") << complete(404, "Tide3") << false << QString();
        QTest::newRow("500") << complete(500, "Tide3") << false << QString();
        QTest::newRow("no status") << complete(0, "Tide3") << false << QString();
        // Status and body would pass; only the host differs.
        QTest::newRow("redirect elsewhere")
            << complete(200, "Tide4", QUrl("http://login.hotel.example/portal")) << false << QString();
        QTest::newRow("65 bytes") << complete(200, QByteArray(65, 'x')) << false << QString();
        QTest::newRow("login page") << complete(200, "<html><body>Login</body></html>") << false << QString();
        QTest::newRow("markup in a short reply") << complete(200, "Tide<4") << false << QString();
        // Built directly because complete() always sets the first field to true; otherwise it
        // equals the "exact" row.
        QTest::newRow("cut short") << Reply{false, 200, VersionFileUrl, "Tide3", "Tide3"} << false
                                   << QString();
    }
    void latestVersion()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, found);
        QFETCH(QString, latest);
        const std::optional<QString> version = VersionFile::latestVersion(reply, VersionFileUrl);
        QCOMPARE(version.has_value(), found);
        // Rejected rows hold no value, so dereferencing there would be undefined.
        if (found)
            QCOMPARE(*version, latest);
    }

    void questionNamesTheVersionBetweenBrackets()
    {
        // The line break stays inside the brackets, untrimmed.
        QCOMPARE(VersionFile::newerVersionQuestion(QStringLiteral("Tide3\r\n")),
                 QStringLiteral("您当前使用的为旧版软件!\r\n \r\n最新版本为:【Tide3\r\n】是否到官网更新?"));
    }
};

QTEST_APPLESS_MAIN(TestVersionFile)
#include "tst_version_file.moc"
