// Colour shifts of the shipped skin over a window of the settings dialog's size: the time of 100
// shifts, each with its own values and painted before the next, as the dialog's preview does them.
//   bench_skin [SKIN_FILE]   (the shipped data/velbrin.skin by default)

#include "platform/palette_skin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

constexpr int Shifts = 100;

QWidget *settingsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("程序设置 | Setting")));
    layout->addWidget(new QLabel(QStringLiteral("程序老板键：默认F10")));
    layout->addWidget(new QCheckBox(QStringLiteral("程序启动时自动检测更新")));
    layout->addWidget(new QLineEdit(QStringLiteral("F10")));
    layout->addStretch();
    return page;
}

QWidget *skinPage()
{
    auto *page = new QWidget;
    auto *custom = new QGroupBox(QStringLiteral("自定义皮肤"));
    auto *sliders = new QGridLayout(custom);
    auto *current = new QGroupBox(QStringLiteral("当前数值："));
    auto *values = new QVBoxLayout(current);
    const QStringList names = {QStringLiteral("颜色"), QStringLiteral("色调"), QStringLiteral("亮度")};
    for (int i = 0; i < int(names.size()); ++i) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setRange(-100, 100);
        sliders->addWidget(new QLabel(names[i] + u':'), i, 0);
        sliders->addWidget(slider, i, 1);
        values->addWidget(new QLabel(names[i] + QStringLiteral(":0")));
    }
    auto *preview = new QGroupBox;
    auto *previewGrid = new QGridLayout(preview);
    auto *interval = new QComboBox;
    interval->addItems({QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2")});
    previewGrid->addWidget(new QCheckBox(QStringLiteral("是否启用自动展示皮肤颜色变化功能")), 0, 0);
    previewGrid->addWidget(new QCheckBox(QStringLiteral("设置预览时间为")), 1, 0);
    previewGrid->addWidget(interval, 1, 1);
    previewGrid->addWidget(new QPushButton(QStringLiteral("开始预览")), 0, 2, 2, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(custom, 3);
    top->addWidget(current, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(preview);
    return page;
}

QWidget *aboutPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *text = new QLabel(QStringLiteral("Velbrin 帮您快速、方便地走进网络世界，常用网站一点即达。"));
    text->setWordWrap(true);
    layout->addWidget(new QLabel(QStringLiteral("关于程序 | About")));
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("www.example.com")));
    layout->addStretch();
    return page;
}

// A dialog of the settings dialog's size and kinds of controls, on the skin page.
std::unique_ptr<QWidget> settingsLikeDialog()
{
    auto dialog = std::make_unique<QWidget>();
    dialog->setFixedSize(420, 330);
    auto *tabs = new QTabWidget;
    tabs->addTab(settingsPage(), QStringLiteral("程序设置"));
    tabs->addTab(skinPage(), QStringLiteral("皮肤设置"));
    tabs->addTab(aboutPage(), QStringLiteral("关于程序"));
    tabs->setCurrentIndex(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("恢复默认设置")));
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("确定")));
    buttons->addWidget(new QPushButton(QStringLiteral("取消")));
    auto *layout = new QVBoxLayout(dialog.get());
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    return dialog;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString skinFile =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin");

    const std::unique_ptr<QWidget> dialog = settingsLikeDialog();
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get())) {
        std::printf("the window was never shown\n");
        return 1;
    }
    PaletteSkin skin;
    skin.Skin_AttachEx(skinFile, QString());
    if (qApp->styleSheet().isEmpty()) {
        std::printf("no skin in %s\n", qPrintable(skinFile));
        return 1;
    }
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    for (int shift = 0; shift < Shifts; ++shift) {
        skin.Skin_AdjustHSV(qint16(-180 + shift * 3), qint16(shift * 7 % 201 - 100),
                            qint16(shift * 13 % 201 - 100));
        // Painted at once, then whatever else the shift left to the event loop.
        dialog->repaint();
        QApplication::processEvents();
    }
    const double totalMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%lld widgets, %d shifts: %.1f ms in all, %.2f ms a shift\n",
                static_cast<long long>(QApplication::allWidgets().size()), Shifts, totalMs, totalMs / Shifts);
    return 0;
}
