/*
 * Drives the login, permission and script dialogs that QtWebQuestions puts up, checking both what
 * they show and what the ask calls return. Each test registers a callback with
 * whenModalDialogOpens before it asks, because the ask call returns only an answer already given:
 * the callback looks at the dialog, fills it in and closes it. One shown window and one
 * QtWebQuestions object serve all the tests, and the Chinese captions compared here need the
 * translations that initTestCase installs first.
 */
#include "platform/chinese_translations.h"
#include "platform/login_dialog.h"
#include "platform/qt_web_questions.h"
#include "platform/script_dialog.h"
#include "support/modal_dialog.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using Kind = WebQuestions::ScriptKind;

namespace {

// How many pixels of the rectangle differ from its top-left one: the ink of what is drawn there.
int inkIn(const QImage &shot, const QRect &area)
{
    int ink = 0;
    // The top-left pixel stands for the background, so the area has to start on an empty spot; if
    // it started on a glyph, the background would be counted as ink instead.
    const QRgb ground = shot.pixel(area.topLeft());
    // QRect's bottom() and right() are the last row and column inside it, hence <=: an area
    // starting at 4 and 10 wide ends at 13.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += shot.pixel(x, y) != ground;
    return ink;
}

// Finds the button by its role, not by its text, so that a wrong caption fails the comparison
// instead of the lookup. The box must hold that button, as button() returns null for one it lacks.
QString buttonCaption(QDialog &dialog, const char *boxName, QDialogButtonBox::StandardButton which)
{
    return namedChild<QDialogButtonBox>(dialog, QString::fromLatin1(boxName))->button(which)->text();
}

} // namespace

// The real dialogs of the web pages' questions, as the user meets them.
class TestQtWebQuestions : public QObject
{
    Q_OBJECT
private:
    // The parent passed to every question below; the login test checks that the dialog really
    // hangs on it.
    QWidget m_window;
    QtWebQuestions m_questions;

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before the first dialog is built. If it fails, Qt Test runs none of the test
        // functions, so no caption is compared in the wrong language.
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
        m_window.resize(600, 400);
        m_window.show();
    }

    void theLoginDialogShowsTheSiteAndHidesThePassword()
    {
        // The checks in the callback return from the lambda alone when they fail, not from the
        // test, so the lines after askLogin run all the same.
        const auto opened = whenModalDialogOpens<LoginDialog>([this](LoginDialog &dialog) {
            QCOMPARE(dialog.parentWidget(), &m_window);
            QCOMPARE(namedChild<QLabel>(dialog, "LoginSite")->text(), QStringLiteral("www.example.com"));
            auto *userName = namedChild<QLineEdit>(dialog, "LoginUserName");
            auto *password = namedChild<QLineEdit>(dialog, "LoginPassword");
            QCOMPARE(dialog.focusWidget(), userName);
            auto *form = qobject_cast<QFormLayout *>(dialog.layout());
            QVERIFY(form);
            // The caption is the label the form layout pairs with the field, so this also proves
            // that each caption stands beside its own field.
            const auto captionOf = [form](QWidget *field) {
                return qobject_cast<QLabel *>(form->labelForField(field))->text();
            };
            QCOMPARE(captionOf(namedChild<QLabel>(dialog, "LoginSite")), QStringLiteral("站点："));
            QCOMPARE(captionOf(userName), QStringLiteral("用户名："));
            QCOMPARE(captionOf(password), QStringLiteral("密码："));
            QCOMPARE(buttonCaption(dialog, "LoginButtons", QDialogButtonBox::Ok), QStringLiteral("确定"));
            QCOMPARE(buttonCaption(dialog, "LoginButtons", QDialogButtonBox::Cancel), QStringLiteral("取消"));

            // Both fields need text before the dialog is grabbed, or there would be next to
            // nothing to count as ink in them.
            QTest::keyClicks(userName, "secret");
            QTest::keyClicks(password, "secret");
            const QImage shot = dialog.grab().toImage();
            for (QWidget *shown : {static_cast<QWidget *>(namedChild<QLabel>(dialog, "LoginSite")),
                                   static_cast<QWidget *>(userName), static_cast<QWidget *>(password)}) {
                // The shot is of the whole dialog, so the widget's place is worked out in the
                // dialog's coordinates, not in those of its direct parent.
                const QRect place(shown->mapTo(&dialog, QPoint(0, 0)), shown->size());
                QVERIFY2(dialog.rect().contains(place), qPrintable(shown->objectName()));
                // Taking 4 pixels off each side keeps the field's frame out of the count; what is
                // left must be more than 20 pixels of text.
                QVERIFY2(inkIn(shot, place.adjusted(4, 4, -4, -4)) > 20, qPrintable(shown->objectName()));
            }
            // The password as the field shows it is not the password as text would show it.
            const QImage hidden = password->grab().toImage();
            // The text stays the same and only the echo mode changes, so a field that had shown
            // plain text from the start would give two equal pictures and fail.
            password->setEchoMode(QLineEdit::Normal);
            QVERIFY(password->grab().toImage() != hidden);

            // Without clearing, the new text would be added to the earlier one. The hyphen and the
            // space in it must come back unchanged in the answer.
            password->clear();
            QTest::keyClicks(password, "mi-ma 88");
            namedChild<QDialogButtonBox>(dialog, "LoginButtons")->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<WebQuestions::Login> login =
            m_questions.askLogin(QStringLiteral("www.example.com"), &m_window);
        QCOMPARE(*opened, QStringLiteral("LoginDialog 登录"));
        // Checked before login is dereferenced: an empty optional means the dialog was cancelled.
        QVERIFY(login);
        QCOMPARE(login->userName, QStringLiteral("secret"));
        QCOMPARE(login->password, QStringLiteral("mi-ma 88"));
    }

    void cancellingTheLoginAnswersNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("取消") << false;
        QTest::newRow("Escape") << true;
    }
    void cancellingTheLoginAnswersNothing()
    {
        QFETCH(bool, escape);
        whenModalDialogOpens<LoginDialog>([escape](LoginDialog &dialog) {
            // A name is typed first, so the empty answer below comes from cancelling and not from
            // empty fields.
            QTest::keyClicks(namedChild<QLineEdit>(dialog, "LoginUserName"), "zhang");
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                namedChild<QDialogButtonBox>(dialog, "LoginButtons")
                    ->button(QDialogButtonBox::Cancel)
                    ->click();
        });
        QVERIFY(!m_questions.askLogin(QStringLiteral("www.example.com"), &m_window));
    }

    void thePermissionQuestionAllowsOnlyOnAllow_data()
    {
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("allowed");
        // The first column is the caption of the button to press; the empty one in the Escape row
        // matches no button and selects the key press instead.
        QTest::newRow("允许") << "允许" << true;
        QTest::newRow("拒绝") << "拒绝" << false;
        QTest::newRow("Escape") << "" << false;
    }
    void thePermissionQuestionAllowsOnlyOnAllow()
    {
        QFETCH(QString, click);
        QFETCH(bool, allowed);
        const auto opened = whenModalDialogOpens<QMessageBox>([click](QMessageBox &box) {
            QCOMPARE(box.text(), QStringLiteral("网站 www.example.com 想要获取你的位置。"));
            QStringList captions;
            for (QAbstractButton *button : box.buttons())
                captions.append(button->text());
            // The order of buttons in a message box depends on the platform, so the captions are
            // sorted by code unit: 允 (U+5141) comes before 拒 (U+62D2).
            captions.sort();
            QCOMPARE(captions, QStringList({"允许", "拒绝"}));
            for (QAbstractButton *button : box.buttons())
                if (button->text() == click)
                    button->click();
            if (click.isEmpty())
                QTest::keyClick(&box, Qt::Key_Escape);
        });
        QCOMPARE(
            m_questions.askPermission(QStringLiteral("网站 www.example.com 想要获取你的位置。"), &m_window),
            allowed);
        QCOMPARE(*opened, QStringLiteral("PermissionQuestion 网站权限"));
    }

    void theScriptDialogShowsWhatThePageAsks_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("offersSilence");
        QTest::addColumn<bool>("hasCancel");
        // Silence is offered once with an alert and once with a prompt, and left out in the other
        // two rows, so the check box is seen to depend on the request and not on the kind.
        QTest::newRow("alert") << Kind::Alert << false << false;
        QTest::newRow("second alert") << Kind::Alert << true << false;
        QTest::newRow("confirm") << Kind::Confirm << false << true;
        QTest::newRow("prompt") << Kind::Prompt << true << true;
    }
    void theScriptDialogShowsWhatThePageAsks()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, offersSilence);
        QFETCH(bool, hasCancel);
        const auto opened = whenModalDialogOpens<ScriptDialog>([&](ScriptDialog &dialog) {
            auto *message = namedChild<QLabel>(dialog, "ScriptMessage");
            QCOMPARE(message->text(), QStringLiteral("<b>第一行</b>\n第二行"));
            // Plain text makes the label show the page's tags as characters; the message has <b>
            // in it so that markup taken as formatting would be noticed.
            QCOMPARE(message->textFormat(), Qt::PlainText);
            auto *buttons = namedChild<QDialogButtonBox>(dialog, "ScriptButtons");
            QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
            QCOMPARE(buttons->button(QDialogButtonBox::Cancel) != nullptr, hasCancel);
            // The input and the check box may rightly be absent, so they are looked up with
            // findChild, whose null is then compared with what the row expects.
            auto *input = dialog.findChild<QLineEdit *>("ScriptInput");
            QCOMPARE(input != nullptr, kind == Kind::Prompt);
            if (input) {
                QCOMPARE(input->text(), QStringLiteral("小明"));
                // Replaces the preset 小明, so that the final check can tell text read from the
                // field from the preset merely handed back.
                input->setText(QStringLiteral("小红"));
            }
            auto *silence = dialog.findChild<QCheckBox *>("ScriptSilence");
            QCOMPARE(silence != nullptr, offersSilence);
            if (silence) {
                QCOMPARE(silence->text(), QStringLiteral("禁止此网页再显示对话框"));
                // A single click has to end in silence being true, which holds only if the box
                // starts unticked.
                silence->click();
            }
            buttons->button(QDialogButtonBox::Ok)->click();
        });
        // In order: the kind, the window title, the message, the preset text of a prompt, and
        // whether silence is offered.
        const WebQuestions::ScriptAnswer answer = m_questions.askScript(
            {kind, QStringLiteral("来自 www.example.com 的网页消息"), QStringLiteral("<b>第一行</b>\n第二行"),
             QStringLiteral("小明"), offersSilence},
            &m_window);
        QCOMPARE(*opened, QStringLiteral("ScriptDialog 来自 www.example.com 的网页消息"));
        QVERIFY(answer.accepted);
        // Every row passes 小明 as the preset, yet an alert or a confirm must answer with an empty
        // text.
        QCOMPARE(answer.text, kind == Kind::Prompt ? QStringLiteral("小红") : QString());
        QCOMPARE(answer.silence, offersSilence);
    }

    void cancellingAScriptDialogIsNoOk()
    {
        whenModalDialogOpens<ScriptDialog>(
            [](ScriptDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        // Silence is on offer here but never ticked, so Escape has to leave both accepted and
        // silence false.
        const WebQuestions::ScriptAnswer answer =
            m_questions.askScript({Kind::Confirm, QStringLiteral("来自本机网页的消息"),
                                   QStringLiteral("继续吗？"), QString(), true},
                                  &m_window);
        QVERIFY(!answer.accepted);
        QVERIFY(!answer.silence);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
VELBRIN_TEST_MAIN(TestQtWebQuestions)
#include "tst_qt_web_questions.moc"
