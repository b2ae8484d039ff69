/*
 * Checks that Qt's own texts come out in Chinese once installChineseTranslations has worked on the
 * application object. The installation runs first, and the tests after it read its effect from
 * that shared application, either through real button and message boxes or by asking
 * QCoreApplication::translate directly. Two tests take their cases from the rows of a data
 * function, the others hold theirs in place.
 */
#include "platform/chinese_translations.h"
#include "support/test_main.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

class TestChineseTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Qt Test runs this once before the other tests and runs none of them if it fails, so a
        // failed installation shows as one error here.
        QVERIFY(installChineseTranslations(*qApp, QCoreApplication::applicationDirPath()));
    }

    void standardButtonsReadChinese_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("yes") << int(QDialogButtonBox::Yes) << "是";
        QTest::newRow("no") << int(QDialogButtonBox::No) << "否";
        QTest::newRow("ok") << int(QDialogButtonBox::Ok) << "确定";
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "取消";
    }
    void standardButtonsReadChinese()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto standard = QDialogButtonBox::StandardButton(button);
        QDialogButtonBox box(standard);
        // Looks for the word inside the caption, since a button's text may also carry a shortcut
        // mark such as "(&Y)".
        QVERIFY2(box.button(standard)->text().contains(text), qPrintable(box.button(standard)->text()));
    }

    // Qt 6 asks for the file dialog's types in a context its Chinese translation does not have.
    void fileTypesReadChinese_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("disambiguation");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder") << QByteArray("Folder") << QByteArray("All other platforms") << "文件夹";
        QTest::newRow("folder, Windows")
            << QByteArray("File Folder") << QByteArray("Match Windows Explorer") << "文件夹";
        QTest::newRow("drive") << QByteArray("Drive") << QByteArray() << "驱动器";
        QTest::newRow("link") << QByteArray("Shortcut") << QByteArray("All other platforms") << "快捷方式";
        QTest::newRow("unknown") << QByteArray("Unknown") << QByteArray() << "未知";
    }
    void fileTypesReadChinese()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, disambiguation);
        QFETCH(QString, text);
        // The "drive" and "unknown" rows have an empty disambiguation, which is passed as null,
        // just as when a caller leaves that argument out.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", source.constData(),
                                             disambiguation.isEmpty() ? nullptr : disambiguation.constData()),
                 text);
    }

    // The filled-in texts answer only for themselves: Qt's own are still Qt's, others untranslated.
    void otherTextsAreLeftToQt()
    {
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Folder", "All other platforms"), "文件夹");
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Date Modified"), "修改日期");
        // translate hands back the source text when nothing matches, so the English word here
        // proves that the disambiguation counts too.
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "another platform"),
                 "Folder");
        QCOMPARE(QCoreApplication::translate("Velbrin", "Drive"), "Drive");
    }

    void messageBoxButtonsReadChinese()
    {
        QMessageBox box(QMessageBox::Information, "Velbrin", "?", QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")));
        QVERIFY(box.button(QMessageBox::No)->text().contains(QStringLiteral("否")));
    }
};

VELBRIN_TEST_MAIN(TestChineseTranslations)
#include "tst_chinese_translations.moc"
