/*
 * Builds the settings dialog, fills it from the settings file and tries colours on the running
 * skin. The constructor makes the three tabs first, because load() writes into their widgets, and
 * connects the signals last. The sliders are the shared state: a user's move, a preview tick and
 * the reset all change them, adjustSkin() and showValue() read their positions, and save() takes
 * their values. The colours reach the skin at once but the file only through save(), which closes
 * the dialog only after a successful write.
 */
#include "settings/form6.h"

#include "core/app_dir.h"
#include "core/number_conversions.h"
#include "platform/browser.h"
#include "platform/clickable_label.h"
#include "platform/message_boxes.h"
#include "platform/no_window_icon.h"
#include "platform/services.h"
#include "platform/skin.h"
#include "platform/web_view.h"
#include "settings/settings_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// One row per colour lets building, loading, resetting and saving loop over a table. Pointers to
// members let that static table name widgets which each dialog creates later: this->*slider is
// Slider1 for the first row.
struct Form6::Colour
{
    const char16_t *name;
    int minimum;
    int maximum;
    QSlider *Form6::*slider;
    QLabel *Form6::*valueLabel;
    const char *sliderName;
    const char *valueLabelName;
};

// The row order is a contract: load() casts the row number to SettingsFile::Colour, save() stores
// row i as colours[i], and previewTick(), which moves Slider1, refreshes its label as row 0.
const std::array<Form6::Colour, 3> Form6::Colours{{
    {u"颜色", -180, 180, &Form6::Slider1, &Form6::Label5, "Slider1", "Label5"},
    {u"色调", -100, 100, &Form6::Slider2, &Form6::Label11, "Slider2", "Label11"},
    {u"亮度", -100, 100, &Form6::Slider3, &Form6::Label12, "Slider3", "Label12"},
}};

namespace {

// These captions double as the preview's state: togglePreview() compares the button's text with
// them, so Command5 must carry no other text.
constexpr char16_t StartPreview[] = u"开始预览";
constexpr char16_t StopPreview[] = u"停止预览";
// The interval while Check4 is unticked. A sweep from -180 to 180 in steps of 10 takes 36 ticks,
// about 1.8 seconds.
constexpr int QuickPreviewMs = 50;

QString caption(const char16_t *name)
{
    return QString::fromUtf16(name) + u':';
}

// A hand-written value outside the slider's range shows at the nearer end of it.
int positionFor(const QSlider &slider, const QString &stored)
{
    // Text that yields no number counts as 0. Clamping happens in double, before the conversion to
    // int, so a huge number cannot overflow it; a stored 250 becomes 180 on the hue slider.
    const double number = leadingNumber(stored).value_or(0);
    return int(nearestInteger(std::clamp(number, double(slider.minimum()), double(slider.maximum()))));
}

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Changes the looks only; buildAboutTab() connects the click.
void makeLink(QLabel *label)
{
    label->setCursor(Qt::PointingHandCursor);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

} // namespace

Form6::Form6(const Services &services, const VendorSite &vendor, std::function<void()> restartProgram,
             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_vendor(vendor), m_services(services),
      m_restartProgram(std::move(restartProgram)), m_file(services.appDir.path(SettingsFile::File))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("程序设置"));
    setFixedSize(420, 330);

    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildSettingsTab(), QStringLiteral("程序设置"));
    SSTab1->addTab(buildSkinTab(), QStringLiteral("皮肤设置"));
    SSTab1->addTab(buildAboutTab(), QStringLiteral("关于程序"));

    Command1 = new QPushButton(QStringLiteral("确定"));
    Command2 = new QPushButton(QStringLiteral("取消"));
    Command3 = new QPushButton(QStringLiteral("恢复默认设置"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    Command1->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    // The tabs and buttons were created without a parent. Installing this layout on the dialog and
    // adding them to it makes the dialog their owner.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // Must follow the building of the tabs, whose widgets it fills, and run once: it appends the
    // intervals to Combo2 without clearing the list.
    load();

    for (int i = 0; i < int(Colours.size()); ++i) {
        // A user's move triggers an action; the program's own setValue does not.
        connect(this->*Colours[i].slider, &QAbstractSlider::actionTriggered, this, [this, i] {
            adjustSkin();
            showValue(i);
        });
    }
    connect(Check5, &QCheckBox::clicked, this, [this] {
        Check4->setEnabled(Check5->isChecked());
        Command5->setEnabled(Check5->isChecked());
    });
    connect(Check4, &QCheckBox::clicked, this, [this] { Combo2->setEnabled(Check4->isChecked()); });
    connect(Command5, &QPushButton::clicked, this, &Form6::togglePreview);
    connect(Timer1, &QTimer::timeout, this, &Form6::previewTick);
    connect(Command3, &QPushButton::clicked, this, &Form6::restoreDefaults);
    connect(Command1, &QPushButton::clicked, this, &Form6::save);
    connect(Command2, &QPushButton::clicked, this, &Form6::reject);
}

void Form6::done(int result)
{
    // accept(), reject() and the window's close button all end in done(), so this one stop covers
    // them. Without it the ticks would go on shifting the skin behind a closed dialog.
    Timer1->stop();
    QDialog::done(result);
}

bool Form6::eventFilter(QObject *watched, QEvent *event)
{
    // The words after Combo2 are a separate label, so they would stay dark when Check4 is greyed.
    // Following the event covers every place that enables or disables Check4.
    if (watched == Check4 && event->type() == QEvent::EnabledChange)
        m_captionTail->setEnabled(Check4->isEnabled());
    return QDialog::eventFilter(watched, event);
}

QWidget *Form6::buildSettingsTab()
{
    auto *page = new QWidget;
    Label2 = heading(QStringLiteral("程序设置 | Setting"));
    Label6 = new QLabel(QStringLiteral("程序老板键：默认F10"));
    Check6 = new QCheckBox(QStringLiteral("程序启动时自动检测更新"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Check6->setObjectName(QStringLiteral("Check6"));

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(14);
    layout->addWidget(Label2);
    layout->addWidget(Label6);
    layout->addWidget(Check6);
    layout->addStretch();
    return page;
}

QWidget *Form6::buildSkinTab()
{
    auto *page = new QWidget;

    auto *custom = new QGroupBox(QStringLiteral("自定义皮肤"));
    auto *sliders = new QGridLayout(custom);
    auto *current = new QGroupBox(QStringLiteral("当前数值："));
    auto *values = new QVBoxLayout(current);
    for (int i = 0; i < int(Colours.size()); ++i) {
        const Colour &colour = Colours[i];
        QSlider *slider = this->*colour.slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QLatin1String(colour.sliderName));
        // Must be set before load(): positionFor() clamps to this range, and previewTick() wraps
        // at its ends.
        slider->setRange(colour.minimum, colour.maximum);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        QLabel *value = this->*colour.valueLabel = new QLabel;
        value->setObjectName(QLatin1String(colour.valueLabelName));
        sliders->addWidget(new QLabel(caption(colour.name)), i, 0);
        sliders->addWidget(slider, i, 1);
        values->addWidget(value);
    }

    auto *preview = new QGroupBox;
    auto *previewGrid = new QGridLayout(preview);
    Check5 = new QCheckBox(QStringLiteral("是否启用自动展示皮肤颜色变化功能"));
    Check4 = new QCheckBox(QStringLiteral("设置预览时间为        秒变动一次"));
    Combo2 = new QComboBox;
    Command5 = new QPushButton(QString::fromUtf16(StartPreview));
    Check5->setObjectName(QStringLiteral("Check5"));
    Check4->setObjectName(QStringLiteral("Check4"));
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Command5->setObjectName(QStringLiteral("Command5"));
    Combo2->setMinimumWidth(56);
    auto *intervalRow = new QHBoxLayout;
    putIntervalListIntoCaption(intervalRow);
    // Comes after putIntervalListIntoCaption(), which installs the event filter, so that this
    // change greys the trailing words too.
    Check4->setEnabled(false);
    Combo2->setEnabled(false);
    previewGrid->addWidget(Check5, 0, 0);
    previewGrid->addLayout(intervalRow, 1, 0);
    previewGrid->addWidget(Command5, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    previewGrid->setColumnStretch(0, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(custom, 3);
    top->addWidget(current, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(preview);
    layout->addStretch();
    return page;
}

void Form6::putIntervalListIntoCaption(QHBoxLayout *row)
{
    // Combo2 stands in the blank gap of Check4's caption: the box shows its caption up to the gap,
    // the list follows, then the words after the gap. The caption itself stays whole.
    const QString text = Check4->text();
    // The caption may have blanks only in its gap: the first one ends the leading words, the last
    // one precedes the trailing words. Here gapStart is 7, and the tail label gets the five
    // characters from 秒 on.
    const qsizetype gapStart = text.indexOf(u' ');
    QStyleOptionButton option;
    option.initFrom(Check4);
    const int textStart =
        Check4->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, Check4).left();
    // The width ends just past the leading words, with one pixel to spare, so the rest of the
    // caption is cut off on screen. textStart accounts for the tick box and its spacing.
    Check4->setFixedWidth(textStart + Check4->fontMetrics().horizontalAdvance(text.left(gapStart)) + 1);
    m_captionTail = new QLabel(text.mid(text.lastIndexOf(u' ') + 1));
    Check4->installEventFilter(this);

    row->setSpacing(4);
    row->addWidget(Check4);
    row->addWidget(Combo2);
    row->addWidget(m_captionTail);
    row->addStretch();
}

QWidget *Form6::buildAboutTab()
{
    auto *page = new QWidget;
    Label10 = heading(QStringLiteral("关于程序 | About"));
    Label9 = new QLabel(QStringLiteral("Velbrin 帮您快速、方便地走进网络世界，常用网站一点即达。"
                                       "建议让它随电脑一同启动，并把一个好的网址导航设为浏览器主页，"
                                       "这样用起来效果最好。欢迎访问我们的网站，或来信与我们联系："));
    Label9->setWordWrap(true);
    Label8 = new ClickableLabel(m_vendor.VendorSiteBase);
    Label7 = new ClickableLabel(m_vendor.ContactMailAddress);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label7->setObjectName(QStringLiteral("Label7"));
    makeLink(Label8);
    makeLink(Label7);

    // Kept out of the layout and hidden, so it needs the page as its explicit parent. It serves
    // only to navigate to the mailto address.
    WebBrowser1 = new WebView(m_services, page);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setFixedSize(1, 1);
    WebBrowser1->hide();

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(Label10);
    layout->addWidget(Label9);
    layout->addWidget(Label8, 0, Qt::AlignLeft);
    layout->addWidget(Label7, 0, Qt::AlignLeft);
    layout->addStretch();

    // The label's text is itself the address that is opened, so both link labels must show the
    // bare address.
    connect(Label8, &ClickableLabel::clicked, this, [this] { m_services.browser.open(Label8->text()); });
    connect(Label7, &ClickableLabel::clicked, this,
            [this] { WebBrowser1->Navigate(QStringLiteral("mailto:") + Label7->text()); });
    return page;
}

void Form6::load()
{
    setWindowIcon(noWindowIcon());

    const SettingsFile::Loaded file = m_file.load();
    Check6->setChecked(file.updateCheck);
    for (int i = 0; i < int(Colours.size()); ++i) {
        QSlider *slider = this->*Colours[i].slider;
        slider->setValue(positionFor(*slider, file.colour(SettingsFile::Colour(i))));
        showValue(i);
    }
    for (int digit = 1; digit <= 9; ++digit)
        Combo2->addItem(QStringLiteral("0.") + QString::number(digit));
    Combo2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")});
    Combo2->setCurrentIndex(-1);
}

// Positions rather than values: during a drag the value follows only after the action.
void Form6::adjustSkin()
{
    m_services.skin.Skin_AdjustHSV(qint16(Slider1->sliderPosition()), qint16(Slider2->sliderPosition()),
                                   qint16(Slider3->sliderPosition()));
}

// Takes the slider position, as adjustSkin() does, so that label and skin agree during a drag. At
// -30 the first row reads "颜色:-30".
void Form6::showValue(int colour)
{
    (this->*Colours[colour].valueLabel)
        ->setText(caption(Colours[colour].name) +
                  QString::number((this->*Colours[colour].slider)->sliderPosition()));
}

void Form6::togglePreview()
{
    // Command5 starts out enabled although Check5 is unticked, so the second condition makes a
    // click do nothing until Check5 is ticked.
    if (Command5->text() == QStringView(StartPreview) && Check5->isChecked()) {
        Command5->setText(QString::fromUtf16(StopPreview));
        // The boxes are locked while the preview runs because the interval is worked out only
        // here, at the start.
        Check4->setEnabled(false);
        Check5->setEnabled(false);
        int interval = QuickPreviewMs;
        if (Check4->isChecked()) {
            // No entry chosen is no interval: the timer runs but its time never comes.
            interval = int(std::lround(leadingNumber(Combo2->currentText()).value_or(0) * 1000));
            // A QTimer with interval 0 fires whenever the event loop is idle, which would race
            // through the colours. The largest int is about 24 days in milliseconds. An entry of
            // 0.5 gives 500.
            if (interval == 0)
                interval = std::numeric_limits<int>::max();
        }
        Timer1->start(interval);
    } else if (Command5->text() == QStringView(StopPreview)) {
        Command5->setText(QString::fromUtf16(StartPreview));
        Check4->setEnabled(true);
        Check5->setEnabled(true);
        Combo2->setEnabled(true);
        // Slider1 stays where the last tick left it, and save() would store that hue.
        Timer1->stop();
    }
}

void Form6::previewTick()
{
    // The step is cut at the top: from 175 the slider goes to 180, the skin gets 180, then the
    // slider and label show -180. The next tick sends -170. Saturation and brightness go along
    // unchanged from their sliders.
    Slider1->setValue(std::min(Slider1->value() + 10, Slider1->maximum()));
    adjustSkin();
    // The skin gets the top of the range; the slider and its label go on from the bottom.
    if (Slider1->value() == Slider1->maximum())
        Slider1->setValue(Slider1->minimum());
    showValue(0);
}

void Form6::restoreDefaults()
{
    Check6->setChecked(true);
    // Set directly because setValue() triggers no slider action and so would not reach the skin.
    // The file keeps its old values until save().
    m_services.skin.Skin_AdjustHSV(0, 0, 0);
    for (int i = 0; i < int(Colours.size()); ++i) {
        (this->*Colours[i].slider)->setValue(0);
        showValue(i);
    }
}

void Form6::save()
{
    SettingsFile::DialogValues shown{Check6->isChecked(), {}};
    for (size_t i = 0; i < Colours.size(); ++i)
        shown.colours[i] = (this->*Colours[i].slider)->value();
    // A file an editor saved as UTF-8 or UTF-16 becomes GBK, which may not hold all it says.
    if (m_file.load().read.lostCharacters &&
        !m_services.messages.askYesNo(QStringLiteral("设置文件 vlbr.ini 中有 GBK 编码无法保存的字符，"
                                                     "保存后它们会变成“?”。\n仍然保存吗?")))
        return;
    // The dialog never withholds the file: one it cannot read by now fails the save, with its cause.
    if (m_file.save(shown) != SettingsFile::Saved::Yes) {
        // The dialog stays open with its values, so the user can try again.
        m_services.messages.warning(QStringLiteral("设置保存失败！%1。").arg(m_file.failureCause()));
        return;
    }
    const bool restart =
        m_services.messages.askYesNo(QStringLiteral("设置成功!需重启生效,现在为您重启软件?"));
    // Closes the dialog whatever the answer, and before the restart, so the preview timer has
    // stopped when the program begins to close.
    accept();
    if (restart)
        m_restartProgram();
}
