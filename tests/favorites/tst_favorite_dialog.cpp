/*
 * Drives the dialog for adding or changing a favourite as a user would: type or paste into the
 * boxes, click, then look at status bar, focus, visibility and result. One class serves both
 * purposes, and the first tests fix how Add and Modify differ when they open. The tables then
 * cover the checks behind Command1, which stop at the first failure and leave the dialog open;
 * only a passed entry can be fetched with favorite(). Each test builds its own application
 * directory and dialog, so no state passes from one to the next.
 */
#include "dialog_driver.h"
#include "favorites/favorite_dialog.h"
#include "support/named_child.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

using namespace DialogDriver;

namespace {

// Two null pixmaps give equal images, so without the first test a picture missing on both sides
// would pass as a match.
bool sameImage(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

} // namespace

class TestFavoriteDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addDialogOpensReadyForANewEntry()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Add, dir.appDir(), nullptr);
        QCOMPARE(dialog.objectName(), u"Form2"_s);
        QCOMPARE(dialog.windowTitle(), u"添加网址"_s);
        // Add starts with the scheme already in the address box, while Modify below starts with it
        // empty.
        QCOMPARE(box(dialog, "Text1")->text(), u"http://"_s);
        QCOMPARE(box(dialog, "Text2")->text(), QString());
        QVERIFY(namedChild<QRadioButton>(dialog, "Option1")->isChecked());
        QCOMPARE(namedChild<QLabel>(dialog, "Label4")->text(), u"综合类型"_s);
        // The expected picture is loaded from the same directory the dialog was given, so the test
        // depends on no copy elsewhere.
        QVERIFY(sameImage(namedChild<QLabel>(dialog, "Image1")->pixmap(),
                          QPixmap(dir.path(u"\\Data\\Images\\favorite_general.png"))));
        QCOMPARE(statusText(dialog), u"请补全信息.."_s);
        // No window icon: what the title bar shows of it is transparent throughout.
        const QImage icon = dialog.windowIcon().pixmap(16, 16).toImage();
        // A null image has no pixels, and the loops below would then check nothing.
        QVERIFY(!icon.isNull());
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x)
                QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
        }
    }

    void modifyDialogChoosesNoTypeByItself()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Modify, dir.appDir(), nullptr);
        QCOMPARE(dialog.objectName(), u"Form3"_s);
        QCOMPARE(dialog.windowTitle(), u"修改网址"_s);
        QCOMPARE(box(dialog, "Text1")->text(), QString());
        // Neither type is chosen until fill is called with an entry, so the label under the
        // picture is empty too.
        QVERIFY(!namedChild<QRadioButton>(dialog, "Option1")->isChecked());
        QVERIFY(!namedChild<QRadioButton>(dialog, "Option2")->isChecked());
        QCOMPARE(namedChild<QLabel>(dialog, "Label4")->text(), QString());
        QCOMPARE(statusText(dialog), u"请补全信息.."_s);
    }

    void typeOptionsShowTheirPicture()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Add, dir.appDir(), nullptr);
        dialog.show();
        click(dialog, "Option2");
        QCOMPARE(namedChild<QLabel>(dialog, "Label4")->text(), u"影音娱乐"_s);
        QVERIFY(sameImage(namedChild<QLabel>(dialog, "Image1")->pixmap(),
                          QPixmap(dir.path(u"\\Data\\Images\\favorite_media.png"))));
        // Back to the first option, to show that label and picture follow each change and not just
        // the first.
        click(dialog, "Option1");
        QCOMPARE(namedChild<QLabel>(dialog, "Label4")->text(), u"综合类型"_s);
        QVERIFY(sameImage(namedChild<QLabel>(dialog, "Image1")->pixmap(),
                          QPixmap(dir.path(u"\\Data\\Images\\favorite_general.png"))));
    }

    void checksRunInTheirOrder_data()
    {
        // One row is one press of 确定 on an Add dialog. The address after it is a column of its own
        // because some failures empty the box and others leave it alone.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("status");       // the status bar after 确定
        QTest::addColumn<QString>("addressAfter"); // the address box after 确定
        QTest::addColumn<bool>("focusOnAddress");
        QTest::addColumn<bool>("accepted");

        const QString opening = u"请补全信息.."_s;
        const QString incomplete = u"请输入补全信息.."_s;
        const QString wrong = u"您输入的网址有误!"_s;
        const QString noScheme = u"请在网之前加入http://"_s;
        // On success the opening text stays in the status bar; no message of success replaces it.
        QTest::newRow("accepted") << u"新闻"_s << u"http://news.cn"_s << opening << u"http://news.cn"_s
                                  << false << true;
        // Whichever of the two boxes is empty, the focus goes to the address box, and what was
        // typed stays.
        QTest::newRow("empty name") << u""_s << u"http://news.cn"_s << incomplete << u"http://news.cn"_s
                                    << true << false;
        QTest::newRow("empty address") << u"新闻"_s << u""_s << incomplete << u""_s << true << false;
        // Both checks would fail here. The message shows that empty boxes are looked at before the
        // address is judged.
        QTest::newRow("empty name before a wrong address")
            << u""_s << u"intranet"_s << incomplete << u"intranet"_s << true << false;
        // A wrong ending empties the address box, unlike the other failures, and leaves the focus
        // where it was.
        QTest::newRow("no known ending")
            << u"新闻"_s << u"http://intranet"_s << wrong << u""_s << false << false;
        QTest::newRow("endings are case-sensitive")
            << u"新闻"_s << u"HTTP://NEWS.CN"_s << wrong << u""_s << false << false;
        // Ending and scheme are both missing; the message about the ending shows that it is
        // checked first.
        QTest::newRow("wrong ending before a missing scheme")
            << u"新闻"_s << u"intranet"_s << wrong << u""_s << false << false;
        // The ending passes, so the scheme is looked at next. Its failure keeps the text, to which
        // the user only has to add the front part.
        QTest::newRow("no scheme") << u"新闻"_s << u"www.news.com"_s << noScheme << u"www.news.com"_s << false
                                   << false;
        QTest::newRow("scheme is case-sensitive")
            << u"新闻"_s << u"Http://news.com"_s << noScheme << u"Http://news.com"_s << false << false;
        QTest::newRow("https accepted")
            << u"新闻"_s << u"https://news.cn"_s << opening << u"https://news.cn"_s << false << true;
        // The scheme is searched for in the whole text, not just at the start, and likewise .com
        // need not stand at the end.
        QTest::newRow("http:// anywhere") << u"新闻"_s << u"www.a.com/?to=http://b"_s << opening
                                          << u"www.a.com/?to=http://b"_s << false << true;
        // The .com inside .company is enough, as an ending counts wherever it occurs.
        QTest::newRow("ending inside a word")
            << u"新闻"_s << u"http://www.company"_s << opening << u"http://www.company"_s << false << true;
        QTest::newRow("last ending of the list")
            << u"新闻"_s << u"http://a.asia"_s << opening << u"http://a.asia"_s << false << true;
    }

    void checksRunInTheirOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, status);
        QFETCH(QString, addressAfter);
        QFETCH(bool, focusOnAddress);
        QFETCH(bool, accepted);
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Add, dir.appDir(), nullptr);
        dialog.show();
        dialog.activateWindow();
        // A widget has the keyboard focus only in an active window, so without this wait the
        // hasFocus check below could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        typeInto(box(dialog, "Text2"), name);
        typeInto(box(dialog, "Text1"), address);
        // Puts the focus on the name box first. If the address box has it after the click, the
        // check must have moved it there.
        box(dialog, "Text2")->setFocus();
        click(dialog, "Command1");

        QCOMPARE(statusText(dialog), status);
        QCOMPARE(box(dialog, "Text1")->text(), addressAfter);
        QCOMPARE(box(dialog, "Text1")->hasFocus(), focusOnAddress);
        // The dialog closes exactly when the entry is accepted; after a failed check it stays open
        // for a correction.
        QCOMPARE(dialog.isVisible(), !accepted);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // The type is G because an Add dialog starts with Option1 chosen and no row touches it.
        // The address must come back unchanged.
        if (accepted)
            QCOMPARE(dialog.favorite(), (Favorite{address, name, u"G"_s}));
    }

    // Text pasted with its line breaks: a name shows, and is kept as, one line with a blank for each
    // break; an address is refused, since a blank in its place would make another address of it.
    void pastedLineBreaks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("nameShown");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("name with a line feed")
            << u"新闻\n头条"_s << u"http://news.cn"_s << u"新闻 头条"_s << u"请补全信息.."_s << true;
        // CR LF counts as one break and gives one blank, not two. The break at the end becomes a
        // blank as well and is not trimmed away.
        QTest::newRow("name with CR LF and a trailing break")
            << u"新闻\r\n头条\r\n"_s << u"http://news.cn"_s << u"新闻 头条 "_s << u"请补全信息.."_s << true;
        QTest::newRow("name with a lone CR")
            << u"新\r闻"_s << u"http://news.cn"_s << u"新 闻"_s << u"请补全信息.."_s << true;
        // The ending .cn and the scheme are both fine here, so the refusal comes from the break
        // alone and has its own message.
        QTest::newRow("address with a line break") << u"新闻"_s << u"http://news.cn/\r\nindex.html"_s
                                                   << u"新闻"_s << u"网址中不能有换行!"_s << false;
    }
    void pastedLineBreaks()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, nameShown);
        QFETCH(QString, status);
        QFETCH(bool, accepted);
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Add, dir.appDir(), nullptr);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        pasteInto(box(dialog, "Text2"), name);
        pasteInto(box(dialog, "Text1"), address);
        // Checked before the click: the breaks turn into blanks in the box itself, so the user
        // sees the name that will be kept.
        QCOMPARE(box(dialog, "Text2")->text(), nameShown);
        click(dialog, "Command1");

        QCOMPARE(statusText(dialog), status);
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        // The address box holds the text exactly as pasted, CR LF included, even after the
        // refusal; the user can see and mend it.
        QCOMPARE(box(dialog, "Text1")->text(), address);
        if (accepted)
            QCOMPARE(dialog.favorite(), (Favorite{address, nameShown, u"G"_s}));
    }

    void acceptedEntryKeepsItsType()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Modify, dir.appDir(), nullptr);
        // The type letter M must choose the second option, as the label below shows. The blanks
        // around the name are there to prove that it is not trimmed on its way through the dialog.
        dialog.fill({u"http://music.com"_s, u" 音乐 "_s, u"M"_s});
        dialog.show();
        QCOMPARE(namedChild<QLabel>(dialog, "Label4")->text(), u"影音娱乐"_s);
        click(dialog, "Command1");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.favorite(), (Favorite{u"http://music.com"_s, u" 音乐 "_s, u"M"_s}));
    }

    void withoutATypeNothingHappens()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Modify, dir.appDir(), nullptr);
        // X is neither G nor M, so fill leaves both options unchosen. Name and address are both
        // valid, which leaves the missing type as the only thing that can stop the entry.
        dialog.fill({u"http://music.com"_s, u"音乐"_s, u"X"_s});
        dialog.show();
        click(dialog, "Command1");
        QVERIFY(dialog.isVisible());
        // No message either: the status bar keeps its opening text.
        QCOMPARE(statusText(dialog), u"请补全信息.."_s);
    }

    void giveUpClosesWithoutAnEntry()
    {
        TempAppDir dir(TempAppDir::Content::ShippedData);
        FavoriteDialog dialog(FavoriteDialog::Purpose::Add, dir.appDir(), nullptr);
        dialog.show();
        // The entry would pass every check, so the rejection can come only from the button
        // Command2 and not from a failed check.
        typeInto(box(dialog, "Text2"), u"新闻"_s);
        typeInto(box(dialog, "Text1"), u"http://news.cn"_s);
        click(dialog, "Command2");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

VELBRIN_TEST_MAIN(TestFavoriteDialog)
#include "tst_favorite_dialog.moc"
