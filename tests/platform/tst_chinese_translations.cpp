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
        QVERIFY2(box.button(standard)->text().contains(text), qPrintable(box.button(standard)->text()));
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
