#include "core/gbk_codec.h"
#include "platform/palette_skin.h"
#include "platform/skin_file.h"
#include "skin_fixtures.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using SkinFixtures::SkinBytes;

namespace {

QWidget *styledPanel(QStringView name, QLayout *parentLayout)
{
    auto *panel = new QWidget;
    panel->setObjectName(name.toString());
    // A plain QWidget draws a style sheet's background only when asked to.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setMinimumSize(40, 16);
    parentLayout->addWidget(panel);
    return panel;
}

// Widgets of each kind the shipped style sheet styles, in the states it styles, under the object
// names its selectors use.
std::unique_ptr<QWidget> representativeWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Form1"));
    // A window shown before the style sheet would otherwise keep the size of the plain look.
    window->setFixedSize(280, 480);
    auto *layout = new QVBoxLayout(window.get());

    auto *categoryLabel = new QLabel(QStringLiteral("导航"));
    categoryLabel->setObjectName(QStringLiteral("CategoryLabel"));
    (new QHBoxLayout(styledPanel(u"CategoryBar", layout)))->addWidget(categoryLabel);

    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto *button = new QPushButton(QStringLiteral("确定"));
    auto *hoveredButton = new QPushButton(QStringLiteral("取消"));
    auto *disabledButton = new QPushButton(QStringLiteral("应用"));
    button->setObjectName(QStringLiteral("Button"));
    hoveredButton->setObjectName(QStringLiteral("HoveredButton"));
    disabledButton->setObjectName(QStringLiteral("DisabledButton"));
    disabledButton->setEnabled(false);
    buttons->addWidget(button);
    buttons->addWidget(hoveredButton);
    buttons->addWidget(disabledButton);

    auto *frameButton = new QPushButton(QStringLiteral("工具"));
    frameButton->setObjectName(QStringLiteral("FrameButton"));
    (new QHBoxLayout(styledPanel(u"Frame3", layout)))->addWidget(frameButton);

    auto *label = new QLabel(QStringLiteral("程序老板键：默认F10"));
    auto *slider = new QSlider(Qt::Horizontal);
    auto *checkBox = new QCheckBox(QStringLiteral("程序启动时自动检测更新"));
    label->setObjectName(QStringLiteral("Label"));
    slider->setObjectName(QStringLiteral("Slider"));
    checkBox->setObjectName(QStringLiteral("CheckBox"));
    slider->setRange(-100, 100);
    slider->setValue(30);
    checkBox->setChecked(true);
    layout->addWidget(label);
    layout->addWidget(slider);
    layout->addWidget(checkBox);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("TabWidget"));
    auto *group = new QGroupBox(QStringLiteral("自定义皮肤"));
    group->setObjectName(QStringLiteral("GroupBox"));
    auto *lineEdit = new QLineEdit(QStringLiteral("www.example.com"));
    auto *comboBox = new QComboBox;
    lineEdit->setObjectName(QStringLiteral("LineEdit"));
    comboBox->setObjectName(QStringLiteral("ComboBox"));
    comboBox->addItems({QStringLiteral("0.5"), QStringLiteral("1")});
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(lineEdit);
    groupLayout->addWidget(comboBox);
    tabs->addTab(group, QStringLiteral("皮肤设置"));
    auto *aboutPage = new QWidget;
    auto *aboutButton = new QPushButton(QStringLiteral("联系我们"));
    auto *aboutSlider = new QSlider(Qt::Horizontal);
    aboutButton->setObjectName(QStringLiteral("AboutButton"));
    aboutSlider->setObjectName(QStringLiteral("AboutSlider"));
    auto *aboutLayout = new QVBoxLayout(aboutPage);
    aboutLayout->addWidget(aboutButton);
    aboutLayout->addWidget(aboutSlider);
    tabs->addTab(aboutPage, QStringLiteral("关于程序"));
    layout->addWidget(tabs);

    styledPanel(u"Picture12", layout);
    auto *disabledLabel = new QLabel(QStringLiteral("收藏"));
    disabledLabel->setObjectName(QStringLiteral("DisabledLabel"));
    disabledLabel->setEnabled(false);
    (new QHBoxLayout(styledPanel(u"Picture10", layout)))->addWidget(disabledLabel);
    styledPanel(u"Picture13", layout);
    styledPanel(u"Picture14", layout);
    styledPanel(u"Picture11", layout);
    return window;
}

// One panel for each colour of the skin below.
std::unique_ptr<QWidget> panelWindow(int panels)
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(100, 20 * panels);
    auto *layout = new QVBoxLayout(window.get());
    for (int i = 0; i < panels; ++i)
        styledPanel(QStringLiteral("Panel%1").arg(i), layout);
    return window;
}

// A skin with no palette roles, one colour for each panel: its border, which no palette role takes.
QString panelSkin(int panels)
{
    QString colours = QStringLiteral("[Colors]\r\n");
    QString style = QStringLiteral("[Style]\r\n");
    for (int i = 0; i < panels; ++i) {
        colours +=
            QStringLiteral("Colour%1=%2\r\n").arg(i).arg(QColor::fromHsl(i * 17, 150, 90 + i * 4).name());
        style += QStringLiteral("#Panel%1 { border: 4px solid {Colour%1}; }\r\n").arg(i);
    }
    return colours + style;
}

// The window as the screen shows it, with whatever a change left unpainted; then each widget that
// shows, drawn afresh, to name the one that differs.
void takeShots(QWidget &window, const QString &when, QList<std::pair<QString, QImage>> &taken)
{
    QCoreApplication::processEvents();
    taken.append({when, window.screen()->grabWindow(window.winId()).toImage()});
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->isVisible() && !widget->objectName().isEmpty())
            taken.append({when + u' ' + widget->objectName(), widget->grab().toImage()});
    }
}

// The window and its widgets as a user sees them, with the mouse over HoveredButton, then again
// on the last page of its tabs.
QList<std::pair<QString, QImage>> shots(QWidget &window)
{
    // The mouse is over a widget of the active window only.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    if (auto *hovered = window.findChild<QWidget *>(QStringLiteral("HoveredButton"))) {
        // From outside it: the mouse may already stand there over another window.
        QTest::mouseMove(&window, QPoint(1, 1));
        QTest::mouseMove(hovered);
    }
    QList<std::pair<QString, QImage>> taken;
    takeShots(window, QStringLiteral("first page"), taken);
    if (auto *tabs = window.findChild<QTabWidget *>()) {
        tabs->setCurrentIndex(tabs->count() - 1);
        takeShots(window, QStringLiteral("last page"), taken);
    }
    return taken;
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT
private:
    void compareToWrittenOut(const SkinFile &skin, const QString &skinPath,
                             const std::function<std::unique_ptr<QWidget>()> &makeWindow, int hue,
                             int saturation, int brightness);

    QPalette m_plainPalette;

private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        m_plainPalette = QApplication::palette();
    }

    void cleanup()
    {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_plainPalette);
    }

    void missingSkinFileLeavesThePlainLook()
    {
        const QPalette before = QApplication::palette();
        PaletteSkin skin;
        skin.Skin_AttachEx("/nonexistent/velbrin.skin", QString());
        skin.Skin_AdjustHSV(90, 20, 20);
        QCOMPARE(QApplication::palette(), before);
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    // The skin draws from the palette, which a native style ignores in part.
    void attachingBringsFusionInPlaceOfAnotherStyle()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        PaletteSkin skin;
        skin.Skin_AttachEx(QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin"), QString());
        qApp->setStyleSheet(QString()); // the style under the sheet's
        const QString style = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QCOMPARE(style.toLower(), QStringLiteral("fusion"));
    }

    void everyWindowFollowsAShiftAndZeroRestores()
    {
        TempAppDir dir;
        dir.write(u"/velbrin.skin", SkinBytes);
        QWidget window;
        QPushButton button(&window);
        window.show();

        PaletteSkin skin;
        skin.Skin_AttachEx(dir.path(u"/velbrin.skin"), QString());
        const QColor own(0x30, 0x70, 0xC0);
        QCOMPARE(window.palette().color(QPalette::Window), own);

        const QColor accent(0xC0, 0x30, 0x30);
        const auto buttonCentre = [&] {
            const QImage shot = button.grab().toImage();
            return shot.pixelColor(shot.rect().center());
        };
        QCOMPARE(buttonCentre(), accent);

        skin.Skin_AdjustHSV(180, 0, 0);
        QCOMPARE(window.palette().color(QPalette::Window), SkinFile::shifted(own, 180, 0, 0));
        QCOMPARE(buttonCentre(), QColor(SkinFile::shifted(accent, 180, 0, 0).rgb()));

        skin.Skin_AdjustHSV(0, 0, 0);
        QCOMPARE(window.palette().color(QPalette::Window), own);
        QCOMPARE(buttonCentre(), accent);
    }

    void shippedSkinLooksAsWrittenOut_data()
    {
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::newRow("no shift") << 0 << 0 << 0;
        QTest::newRow("hue") << 120 << 0 << 0;
        QTest::newRow("all three") << -35 << 20 << -10;
        QTest::newRow("the ends") << 180 << -100 << 100;
    }
    void shippedSkinLooksAsWrittenOut()
    {
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        const QString path = QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin");
        const auto skin = SkinFile::load(path);
        QVERIFY(skin);
        compareToWrittenOut(*skin, path, representativeWindow, hue, saturation, brightness);
    }

    // Colours beyond the roles a style sheet can read are written into it; a shift that changes
    // no palette role must still repaint.
    void panelsLookAsWrittenOut_data()
    {
        QTest::addColumn<int>("panels");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::newRow("fewer colours than roles, hue") << 5 << 120 << 0 << 0;
        QTest::newRow("fewer colours than roles, all three") << 5 << -35 << 20 << -10;
        QTest::newRow("more colours than roles, hue") << 20 << 120 << 0 << 0;
        QTest::newRow("more colours than roles, all three") << 20 << -35 << 20 << -10;
    }
    void panelsLookAsWrittenOut()
    {
        QFETCH(int, panels);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        TempAppDir dir;
        dir.write(u"/velbrin.skin", GbkCodec::encode(panelSkin(panels)));
        compareToWrittenOut(
            SkinFile::parse(panelSkin(panels)), dir.path(u"/velbrin.skin"),
            [panels] { return panelWindow(panels); }, hue, saturation, brightness);
    }
};

// The look the skin had when every shift set its palette and its style sheet with the colours
// written out: a window open before the skin was attached, and one opened after the shift, must
// look the same to the pixel. The shift before the last one must leave no trace.
void TestSkin::compareToWrittenOut(const SkinFile &skin, const QString &skinPath,
                                   const std::function<std::unique_ptr<QWidget>()> &makeWindow, int hue,
                                   int saturation, int brightness)
{
    // One window at a time: the mouse would enter another window standing at the same place.
    const auto shotsOfNewWindow = [&](const std::function<void()> &afterShow) {
        const std::unique_ptr<QWidget> window = makeWindow();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return QList<std::pair<QString, QImage>>();
        afterShow();
        return shots(*window);
    };
    QApplication::setPalette(skin.palette(hue, saturation, brightness));
    qApp->setStyleSheet(skin.styleSheet(hue, saturation, brightness));
    const QList<std::pair<QString, QImage>> expected = shotsOfNewWindow([] {});
    QVERIFY(!expected.isEmpty());
    cleanup();

    PaletteSkin paletteSkin;
    const QList<std::pair<QString, QImage>> openBefore = shotsOfNewWindow([&] {
        paletteSkin.Skin_AttachEx(skinPath, QString());
        paletteSkin.Skin_AdjustHSV(90, 40, -30);
        paletteSkin.Skin_AdjustHSV(qint16(hue), qint16(saturation), qint16(brightness));
    });
    const QList<std::pair<QString, QImage>> openAfter = shotsOfNewWindow([] {});

    for (const QList<std::pair<QString, QImage>> &actual : {openBefore, openAfter}) {
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i].first, expected[i].first);
            QVERIFY2(!actual[i].second.isNull() && actual[i].second == expected[i].second,
                     qPrintable(actual[i].first));
        }
    }
}

VELBRIN_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
