#include "app/link_list.h"
#include "app/link_panel.h"
#include "core/gbk_codec.h"
#include "platform/browser.h"
#include "platform/clickable_label.h"
#include "platform/program_font.h"
#include "support/named_child.h"
#include "support/recording_launcher.h"
#include "support/scripted_message_boxes.h"
#include "support/test_main.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace {

// Entries 0 ... count-1 in the shipped layout: "Caption<i>=name<i>Left" and "url<i>=http://s<i>.cn/link".
QString entries(int count)
{
    QString text = QStringLiteral("; \u94FE\u63A5\r\n");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Caption%1=name%1Left\r\nurl%1=http://s%1.cn/link\r\n").arg(i);
    return text;
}

} // namespace

class TestLinkPanel : public QObject
{
    Q_OBJECT
private:
    RecordingLauncher m_launcher;
    ScriptedMessageBoxes m_messages;
    Browser m_browser{m_launcher, m_messages, PlatformCommands(HostOs::Windows)};

private Q_SLOTS:
    void init() { m_launcher.started.clear(); }

    void captions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("caption"); // "<none>" when the entry cannot be read
        QTest::newRow("first") << entries(40) << 0 << "name0";
        QTest::newRow("last") << entries(40) << 39 << "name39";
        QTest::newRow("beyond the file") << entries(5) << 5 << "<none>";
        QTest::newRow("no Left") << "Caption0=abc url0=x" << 0 << "<none>";
        QTest::newRow("text before Left kept, line break included")
            << "Caption0=ab\r\ncdLeft" << 0 << "ab\r\ncd";
        const QString first3 = "Caption0=Left Caption1=Left Caption2=Left ";
        QTest::newRow("every i= removed") << first3 + "Caption3=a3=b3=Left" << 3 << "ab";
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

    void firstUnreadableEntryEndsTheNaming()
    {
        QString text = entries(40);
        text.replace("name12Left", "name12"); // entry 12 has no Left before the next Caption
        QPlainTextEdit linkText(text);
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.实用功能(QStringLiteral(VELBRIN_DATA_DIR "/hand0.cur"));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(11))->text(),
                 QStringLiteral("name11"));
        for (int i = 12; i < 40; ++i)
            QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))->text(),
                     QStringLiteral("等待添加"));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(11))->cursor().shape(),
                 Qt::BitmapCursor);
        QVERIFY(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(12))->cursor().shape() !=
                Qt::BitmapCursor);
    }

    void layoutOfTheLinks()
    {
        QPlainTextEdit linkText;
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.resize(195, 412); // as the navigation pane places it
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(0))->parentWidget(),
                 namedChild<QWidget>(panel, "Picture10"));
        QVERIFY(!namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(0))->isEnabled());
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(1))->pos(),
                 QPoint(8, 88));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(3))->pos(),
                 QPoint(136, 88));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(4))->pos(),
                 QPoint(8, 112));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(39))->pos(),
                 QPoint(136, 88 + 24 * 12));
        // Every link lies whole inside the panel, and no two links overlap.
        for (int i = 1; i < 40; ++i) {
            const QRect link =
                namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))->geometry();
            QVERIFY2(panel.rect().contains(link), qPrintable(QString::number(i)));
            for (int j = 1; j < i; ++j)
                QVERIFY2(
                    !link.intersects(
                        namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(j))->geometry()),
                    qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        QVERIFY(namedChild<QWidget>(panel, "Picture10")
                    ->rect()
                    .contains(
                        namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(0))->geometry()));
        for (int i = 0; i < 40; ++i)
            QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))->text(),
                     QStringLiteral("等待添加"));
    }

    // The rendered link, not its font flag: the underline needs room below the text to show.
    void hoveredLinkShowsItsUnderline()
    {
        const QFont testFont = QApplication::font();
        QApplication::setFont(programFont());
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(testFont); });
        QPlainTextEdit linkText(entries(40));
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.resize(195, 412);
        panel.实用功能(QString());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ClickableLabel *link = namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(4));
        const auto longestRedRun = [](const QImage &image) {
            int longest = 0;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0;
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    run = (c.red() > 160 && c.green() < 100 && c.blue() < 100) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
            }
            return longest;
        };
        QCOMPARE(longestRedRun(link->grab().toImage()), 0);
        QTest::mouseMove(link, QPoint(5, 5));
        const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
        QVERIFY2(longestRedRun(link->grab().toImage()) >= textWidth - 2,
                 qPrintable(QStringLiteral("no underline of %1 px").arg(textWidth)));
    }

    // A caption from the file is shown as written: markup in it is not read.
    void captionsAreShownAsPlainText()
    {
        QPlainTextEdit linkText("Caption0=xLeft Caption1=<b>B</b>&amp;Left url1=http://b.cn/link");
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.resize(195, 412);
        panel.实用功能(QString());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ClickableLabel *link = namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(1));
        QLabel written(QStringLiteral("<b>B</b>&amp;"), &panel);
        written.setTextFormat(Qt::PlainText);
        written.setGeometry(link->geometry().translated(0, 200));
        written.setFont(link->font());
        written.setPalette(link->palette());
        written.show();
        QCOMPARE(link->grab().toImage(), written.grab().toImage());
    }

    // Clicks rather than bare presses, so that no button stays down for the tests after.
    void leftPressOpensTheAddressOtherButtonsDoNothing()
    {
        QPlainTextEdit linkText(entries(40));
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.show();
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::RightButton);
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::MiddleButton);
        QVERIFY(m_launcher.started.isEmpty());
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::LeftButton);
        QCOMPARE(m_launcher.started.size(), 1);
        QCOMPARE(m_launcher.started[0],
                 (LaunchCommand{"explorer.exe", {"http://s5.cn/"}, ShowMode::MinimizedWithFocus}));
    }

    void pressOnAnUnreadableAddressOpensNothing()
    {
        QPlainTextEdit linkText("url0=a url1=http://b.cn/");
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.show();
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(1)),
                          Qt::LeftButton);
        QVERIFY(m_launcher.started.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
    }

    void hoverUnderlinesInRedUntilThePointerMovesOn()
    {
        QPlainTextEdit linkText(entries(40));
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const auto isHovered = [](const QLabel *label) {
            return label->font().underline() &&
                   label->palette().color(QPalette::WindowText).rgb() == qRgb(255, 0, 0);
        };
        const auto isNormal = [](const QLabel *label) {
            return !label->font().underline() &&
                   label->palette().color(QPalette::WindowText).rgb() == qRgb(0, 0, 0);
        };
        QTest::mouseMove(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(2)),
                         QPoint(5, 5));
        QVERIFY(isHovered(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(2))));
        QTest::mouseMove(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7)),
                         QPoint(5, 5));
        QVERIFY(isHovered(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7))));
        QVERIFY(isNormal(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(2))));
        // The heading strip changes nothing; the background puts every link back.
        QTest::mouseMove(namedChild<QWidget>(panel, "Picture10"), QPoint(5, 5));
        QVERIFY(isHovered(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7))));
        QTest::mouseMove(&panel, QPoint(4, 400));
        for (int i = 1; i < 40; ++i)
            QVERIFY(isNormal(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))));
    }

    void shippedLinkFileNamesEveryLink()
    {
        QFile file(QStringLiteral(VELBRIN_DATA_DIR "/Data/Nav1/sycx.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = GbkCodec::decode(file.readAll());
        for (int i = 0; i < LinkList::Count; ++i) {
            const auto caption = LinkList::caption(text, i);
            QVERIFY2(caption && !caption->isEmpty() && caption->size() <= 4, qPrintable(QString::number(i)));
            const auto address = LinkList::address(text, i);
            QVERIFY2(address && address->startsWith("http"), qPrintable(QString::number(i)));
            QVERIFY2(PlatformCommands(HostOs::Linux).openAddress(*address), qPrintable(*address));
        }
    }
};

VELBRIN_TEST_MAIN(TestLinkPanel)
#include "tst_link_panel.moc"
