#include "app/category_bar.h"
#include "notes/notes_panel.h"
#include "platform/alpha_image.h"
#include "platform/qt_message_boxes.h"
#include "support/form1_fixture.h"
#include "support/named_child.h"
#include "support/test_main.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

void chooseCategory(Form1 &form, int k)
{
    auto *bar = namedChild<CategoryBar>(form, "CategoryBar");
    QTest::mouseMove(bar->AlphaImage1[k], QPoint(20, 20));
    QTest::mouseClick(bar->AlphaImage2, Qt::LeftButton, {}, QPoint(30, 30));
}

} // namespace

class TestNotesInForm1 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolsAndDocumentsReloadTheNoteList()
    {
        Form1Fixture fixture;
        fixture.dir.write(u"\\Txt.ini", "a\r\nb\r\n");
        Form1 &form = fixture.build();
        form.load();
        QListWidget *list = namedChild<QListWidget>(form, "List1");
        QCOMPARE(list->count(), 0);

        chooseCategory(form, 5);
        QVERIFY(namedChild<QWidget>(form, "Picture9(6)")->isVisible());
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 2);
        list->setCurrentRow(1);

        fixture.dir.write(u"\\Txt.ini", "c\r\n");
        chooseCategory(form, 5);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("c"));
        QCOMPARE(list->currentRow(), -1);
    }

    void thePaneLeavesRoomForTheToolsFrame()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.build();
        form.load();
        chooseCategory(form, 5);
        QWidget *pane = namedChild<QWidget>(form, "Picture9(6)");
        const QRect notes = namedChild<NotesPanel>(*pane, "NotesPanel")->geometry();
        const QRect tools = namedChild<QWidget>(*pane, "Frame3")->geometry();
        // Inside the visible part of the pane, beside the tools frame and the translator above it.
        QVERIFY(notes.left() >= 8 && notes.bottom() < pane->height());
        QVERIFY2(notes.right() < tools.left() - 8,
                 qPrintable(QStringLiteral("%1 %2").arg(notes.right()).arg(tools.left())));
    }

    // The question names the title as typed; markup in it is shown, not obeyed.
    void aTitleIsShownAsPlainText()
    {
        FakeServices fake;
        fake.dir.write(u"\\Txt.ini", "<b>bold</b>\r\n");
        QtMessageBoxes boxes;
        Services &s = fake.services;
        NotesPanel panel({s.appDir, s.commands, boxes, s.dialogs, s.launcher, s.clock}, nullptr);
        panel.show();
        panel.dq();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QLabel *label = box->findChild<QLabel *>("qt_msgbox_label");
            seen.append(label->text() + (label->textFormat() == Qt::PlainText ? " plain" : " rich"));
            box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
        });
        answer.start(10);
        const QPoint at = panel.List1->visualItemRect(panel.List1->item(0)).center();
        QTest::mouseClick(panel.List1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel.List1->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(seen, QStringList({"记事不存在! plain", "确定要删除[<b>bold</b>]此记事吗? plain"}));
    }
};

VELBRIN_TEST_MAIN(TestNotesInForm1)
#include "tst_notes_in_form1.moc"
