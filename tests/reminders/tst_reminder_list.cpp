#include "reminders/reminder_list.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Rows = QList<ReminderRow>;

namespace {

ReminderRow reminder(const QString &xh, const QString &content)
{
    return {xh, u"2013-05-24 9:05:00"_s, content, u"暂无"_s};
}

// What a view following the list is told, in order: +p inserted, -p removed, "reset".
void record(ReminderList &list, QStringList &changes)
{
    QObject::connect(&list, &ReminderList::inserted,
                     [&](qsizetype p) { changes.append(u'+' + QString::number(p)); });
    QObject::connect(&list, &ReminderList::removed,
                     [&](qsizetype p) { changes.append(u'-' + QString::number(p)); });
    QObject::connect(&list, &ReminderList::wasReset, [&] { changes.append(u"reset"_s); });
}

} // namespace

class TestReminderList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new reminder goes on top, numbered one past the count of rows, whatever numbers they bear.
    void createPutsTheNumberedRowOnTop()
    {
        ReminderList list;
        list.reset({reminder(u"7"_s, u"旧"_s), reminder(QString(), u"空"_s)});
        list.create(reminder(u"x"_s, u"新"_s));
        QCOMPARE(list.rows(),
                 Rows({reminder(u"3"_s, u"新"_s), reminder(u"7"_s, u"旧"_s), reminder(QString(), u"空"_s)}));
        list.create(reminder(QString(), u"又"_s));
        QCOMPARE(list.at(0), reminder(u"4"_s, u"又"_s));
    }

    // Identities stay with their rows as others come and go, and are never given out again.
    void identityFollowsTheRow()
    {
        ReminderList list;
        list.reset({reminder(u"2"_s, u"二"_s), reminder(u"1"_s, u"一"_s)});
        const ReminderList::Id lower = list.idAt(1);
        const ReminderList::Id upper = list.idAt(0);
        const ReminderList::Id created = list.create(reminder(QString(), u"三"_s));
        QCOMPARE(list.ids(), QList<ReminderList::Id>({created, upper, lower}));
        QVERIFY(list.remove(upper));
        QCOMPARE(*list.find(lower), reminder(u"1"_s, u"一"_s));
        QCOMPARE(list.idAt(1), lower);
        QVERIFY(!list.find(upper));
        QVERIFY(!list.remove(upper));
        QCOMPARE(list.size(), 2);

        list.reset({reminder(u"1"_s, u"一"_s)});
        QVERIFY(!list.find(lower) && !list.find(created));
        QVERIFY(list.idAt(0) != lower && list.idAt(0) != created && list.idAt(0) != upper);
    }

    // A modified row comes back on top as a new row; the old one leaves, when it is still there.
    void replaceMovesTheRowToTheTop_data()
    {
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::newRow("still there") << false;
        QTest::newRow("gone meanwhile") << true;
    }
    void replaceMovesTheRowToTheTop()
    {
        QFETCH(bool, goneMeanwhile);
        ReminderList list;
        list.reset({reminder(u"2"_s, u"二"_s), reminder(u"1"_s, u"一"_s)});
        const ReminderList::Id old = list.idAt(1);
        if (goneMeanwhile)
            list.remove(old);
        const ReminderList::Id replaced = list.replace(old, reminder(u"1"_s, u"改"_s));
        QCOMPARE(list.rows(), Rows({reminder(u"1"_s, u"改"_s), reminder(u"2"_s, u"二"_s)}));
        QCOMPARE(list.idAt(0), replaced);
        QVERIFY(replaced != old && !list.find(old));
    }

    // A view that follows the signals stands at the list's positions.
    void signalsNameThePositionsThatChanged()
    {
        ReminderList list;
        QStringList changes;
        record(list, changes);
        list.reset({reminder(u"3"_s, u"三"_s), reminder(u"2"_s, u"二"_s), reminder(u"1"_s, u"一"_s)});
        list.remove(list.idAt(2));
        list.create(reminder(QString(), u"四"_s));
        list.replace(list.idAt(2), reminder(u"2"_s, u"改"_s));
        list.remove(list.idAt(1));
        list.remove(ReminderList::Id(999));
        QCOMPARE(changes, QStringList({u"reset"_s, u"-2"_s, u"+0"_s, u"+0"_s, u"-3"_s, u"-1"_s}));
        QCOMPARE(list.rows(), Rows({reminder(u"2"_s, u"改"_s), reminder(u"3"_s, u"三"_s)}));
        list.reset();
        QCOMPARE(changes.last(), u"reset"_s);
        QVERIFY(list.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestReminderList)
#include "tst_reminder_list.moc"
