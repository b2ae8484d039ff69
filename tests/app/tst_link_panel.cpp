/*
 * Tests LinkPanel, which shows forty labels, Label1(0) to Label1(39), for the entries of a link
 * text held in a text editor. The labels start with a placeholder, and 实用功能 replaces it with the
 * captions read from the text and sets the cursor. A left click takes the entry's address through
 * the Browser to the RecordingLauncher, whose list of started commands the tests read. Hovering
 * changes the font and colour of one link at a time. Label 0 sits apart from the others, in the
 * heading strip Picture10.
 */
#include "app/link_panel.h"
#include "link_fixtures.h"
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

using LinkFixtures::entries;

class TestLinkPanel : public QObject
{
    Q_OBJECT
private:
    RecordingLauncher m_launcher;
    ScriptedMessageBoxes m_messages;
    const PlatformCommands m_commands{PlatformCommands::currentOs()};
    // Built from the three members above, so it must stay declared after them.
    Browser m_browser{m_launcher, m_messages, m_commands};

private Q_SLOTS:
    // The launcher is shared by all tests and init() runs before each one, so every test starts
    // with an empty list of commands.
    void init() { m_launcher.started.clear(); }

    // Naming stops at the first entry without a caption: entries 13 to 39 are still readable here,
    // yet their labels keep the placeholder along with label 12.
    void firstUnreadableEntryEndsTheNaming()
    {
        QString text = entries(40);
        text.replace("name12Left", "name12"); // entry 12 has no Left before the next Caption
        // The panel is given a reference to this editor, so the editor is declared first and
        // outlives it. The other tests keep the same order.
        QPlainTextEdit linkText(text);
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.实用功能(QStringLiteral(VELBRIN_DATA_DIR "/hand0.cur"));
        QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(11))->text(),
                 QStringLiteral("name11"));
        for (int i = 12; i < 40; ++i)
            QCOMPARE(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))->text(),
                     QStringLiteral("等待添加"));
        // The picture cursor goes with a named link: label 11 has it, and label 12, where the
        // naming stopped, does not.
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
        // Labels 1 to 39 fill rows of three, 24 pixels apart. Label i is in row (i - 1) / 3, so
        // label 39 is in row 12, at y = 88 + 288 = 376.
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
            // Running j only up to i - 1 compares each pair once. Label 0 is left out because its
            // geometry is relative to Picture10, not to the panel.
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
        // A failing QVERIFY returns from the function at once; the guard puts the font back on
        // that path too.
        const auto restoreFont = qScopeGuard([&] { QApplication::setFont(testFont); });
        QPlainTextEdit linkText(entries(40));
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.resize(195, 412);
        panel.实用功能(QString());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        ClickableLabel *link = namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(4));
        // Finds the longest unbroken stretch of red pixels within a single row. Letter strokes
        // give short stretches, while an underline gives one about as wide as the text, so the
        // length tells them apart.
        const auto longestRedRun = [](const QImage &image) {
            int longest = 0;
            for (int y = 0; y < image.height(); ++y) {
                int run = 0;
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // The limits also take in shades close to red, as at smoothed edges; any other
                    // pixel sets the run back to 0. Red in columns 2, 3 and 5 gives a longest run
                    // of 2.
                    run = (c.red() > 160 && c.green() < 100 && c.blue() < 100) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
            }
            return longest;
        };
        // No pixel may be red before the pointer arrives, so the red found later comes from the
        // hover.
        QCOMPARE(longestRedRun(link->grab().toImage()), 0);
        QTest::mouseMove(link, QPoint(5, 5));
        const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
        // Two pixels of slack are allowed: a text 30 pixels wide passes with a run of 28.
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
        // This label is on the stack and also a child of the panel. Declared after the panel, it
        // is destroyed first and leaves its parent, which then does not delete it again.
        QLabel written(QStringLiteral("<b>B</b>&amp;"), &panel);
        // By default a QLabel guesses whether its text is rich text; the plain format makes this
        // label a model of the caption as written.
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
        // 实用功能 is not called here: a link opens whether or not its caption has been set.
        QPlainTextEdit linkText(entries(40));
        LinkPanel panel(linkText, m_browser, nullptr);
        panel.show();
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::RightButton);
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::MiddleButton);
        // Checked before the left click, so the single start counted afterwards can only come from
        // that click.
        QVERIFY(m_launcher.started.isEmpty());
        QTest::mouseClick(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(5)),
                          Qt::LeftButton);
        QCOMPARE(m_launcher.started.size(), 1);
        QCOMPARE(m_launcher.started[0], m_commands.openAddress("http://s5.cn/").value());
    }

    void pressOnAnUnreadableAddressOpensNothing()
    {
        // Entry 1 has no link after its url, so it yields no address, and the click neither starts
        // a command nor shows a message box.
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
        // Moving straight on to another link must also put the previous one back, with no stop on
        // the background in between.
        QTest::mouseMove(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7)),
                         QPoint(5, 5));
        QVERIFY(isHovered(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7))));
        QVERIFY(isNormal(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(2))));
        // The heading strip changes nothing; the background puts every link back.
        QTest::mouseMove(namedChild<QWidget>(panel, "Picture10"), QPoint(5, 5));
        QVERIFY(isHovered(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(7))));
        // x = 4 lies left of the first column, which starts at 8, so the pointer is on the bare
        // panel.
        QTest::mouseMove(&panel, QPoint(4, 400));
        for (int i = 1; i < 40; ++i)
            QVERIFY(isNormal(namedChild<ClickableLabel>(panel, QStringLiteral("Label1(%1)").arg(i))));
    }
};

VELBRIN_TEST_MAIN(TestLinkPanel)
#include "tst_link_panel.moc"
