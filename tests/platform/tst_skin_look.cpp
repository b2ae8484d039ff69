// What the shipped skin draws, under the shifts the settings dialog allows: the text of pop-ups,
// lists and menus must read well, and a disabled control must look disabled.

#include "platform/palette_skin.h"
#include "platform/program_font.h"
#include "support/temp_app_dir.h"
#include "support/test_main.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The least contrast of small text to its background that reads well.
constexpr double Readable = 4.5;

// The contrast ratio of the accessibility guidelines, from the relative luminance of sRGB colours.
double contrastOf(const QColor &one, const QColor &other)
{
    // Relative luminance, 0 for black to 1 for white: each channel is made linear first, then
    // weighted by how bright it looks.
    const auto luminance = [](const QColor &colour) {
        double sum = 0;
        const double weights[3] = {0.2126, 0.7152, 0.0722};
        const float channels[3] = {colour.redF(), colour.greenF(), colour.blueF()};
        for (int i = 0; i < 3; ++i) {
            const double c = channels[i];
            sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double first = luminance(one), second = luminance(other);
    // The brighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

const QStringList Entries{QStringLiteral("淘宝"), QStringLiteral("百度"), QStringLiteral("谷歌"),
                          QStringLiteral("必应")};
// The row that the tests select, so that both plain and highlighted entries get measured. It must
// stay a valid index into Entries.
constexpr int Highlighted = 1;

// The text inside an area of a grab: the colour most of the area's outline has, where no text
// reaches, and the pixel of the area farthest from it.
struct TextLook
{
    QColor background;
    QColor text;
    // The lowest ratio there is. An area that is empty or of a single colour keeps it and so fails
    // the check for readable text.
    double contrast = 1;
};

// Finds the two colours in two passes: the first counts the outline's colours to settle the
// background, the second looks through the whole area for the strongest contrast to it.
TextLook lookOf(const QImage &image, const QRect &logicalArea)
{
    const qreal ratio = image.devicePixelRatio();
    // The area comes in logical pixels, the image is in device pixels: at a ratio of 2 the point
    // (3, 2) becomes (6, 4). Clipping to the image keeps the pixel reads below in range.
    const QRect area = QRect((QPointF(logicalArea.topLeft()) * ratio).toPoint(),
                             (QSizeF(logicalArea.size()) * ratio).toSize()) &
                       image.rect();
    TextLook look;
    if (area.isEmpty())
        return look;
    QHash<QRgb, int> outline;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour.
            if (y == area.top() || y == area.bottom() || x == area.left() || x == area.right())
                ++outline[image.pixel(x, y) | 0xFF000000u];
        }
    }
    // The area is not empty here, so the outline has at least one pixel and the iterator can be
    // read.
    const auto most = std::max_element(outline.cbegin(), outline.cend());
    look.background = QColor::fromRgb(most.key());
    look.text = look.background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = QColor::fromRgb(image.pixel(x, y));
            const double contrast = contrastOf(colour, look.background);
            // Text edges are smoothed into shades between the two colours. Keeping the strongest
            // contrast picks the core of a stroke rather than one of those shades.
            if (contrast > look.contrast) {
                look.contrast = contrast;
                look.text = colour;
            }
        }
    }
    return look;
}

// An item's rectangle without its edges, where a highlight draws its outline.
QRect inner(const QRect &item)
{
    // Takes 3 pixels off the left and right and 2 off the top and bottom: an item of 100 by 20 is
    // measured over 94 by 16.
    return item.adjusted(3, 2, -3, -2);
}

// Builds the message of a failed check, with both colours and the ratio to two decimals, so that a
// failure can be understood without seeing the picture.
QString describe(const QString &what, const TextLook &look)
{
    return QStringLiteral("%1: %2 on %3, contrast %4")
        .arg(what, look.text.name(), look.background.name())
        .arg(look.contrast, 0, 'f', 2);
}

// The biggest difference of one colour channel.
int distance(const QColor &one, const QColor &other)
{
    // For #102030 and #404050 the channels differ by 48, 32 and 32, so the distance is 48.
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

// The rows shared by the tests that draw. The column names must match those fetched in
// attachShifted(), which reads them by name from the running test's row.
void addShifts()
{
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("brightness");
    QTest::newRow("no shift") << 0 << 0 << 0;
    // Half a turn either way leads to the same hue, but both ends of the range are tried, as each
    // is a limit of its own.
    QTest::newRow("lowest hue") << -180 << 0 << 0;
    QTest::newRow("highest hue") << 180 << 0 << 0;
    QTest::newRow("a third of a turn") << 120 << 0 << 0;
    QTest::newRow("no saturation") << 0 << -100 << 0;
    QTest::newRow("full saturation") << 0 << 100 << 0;
    QTest::newRow("full saturation, turned") << -120 << 100 << 0;
    QTest::newRow("full brightness") << 0 << 0 << 100;
    QTest::newRow("no brightness") << 0 << 0 << -100;
    QTest::newRow("all lowest") << -180 << -100 << -100;
    QTest::newRow("all highest") << 180 << 100 << 100;
    QTest::newRow("middle") << 90 << 50 << -50;
    QTest::newRow("other middle") << -90 << -50 << 50;
    QTest::newRow("settings file example") << -35 << 20 << -10;
}

} // namespace

// Each drawing test attaches the skin with its row's shift, shows a real widget, grabs it into an
// image and measures the colours found there. The skin acts on the whole application, so cleanup()
// has to put the plain look back before the next row.
class TestSkinLook : public QObject
{
    Q_OBJECT
private:
    // The skin attached and shifted by the row's values.
    void attachShifted(const QString &skinFile = QStringLiteral(VELBRIN_DATA_DIR "/velbrin.skin"));
    // A combo box's list, open, its second entry highlighted.
    void verifyComboBoxListReadable();
    // A failed check returns from this helper only, so the calling loop goes on and the remaining
    // entries are measured too.
    void verifyReadable(const QString &what, const QImage &image, const QRect &item);

    // Kept as a member so that the skin outlives attachShifted() and stays in place while the test
    // draws. It is released in cleanup().
    std::unique_ptr<PaletteSkin> m_skin;
    // The application's palette before any skin, taken once in initTestCase() and set again after
    // each row.
    QPalette m_plainPalette;

private Q_SLOTS:
    // Checks the measuring itself against known ratios, since the other tests rest on it.
    void contrastIsTheGuidelinesRatio_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(0x2F, 0x74, 0xD0) << QColor(0x2F, 0x74, 0xD0) << 1.0;
        // Just under the 4.5 limit, so an error in the formula that tipped such near cases over
        // would show here.
        QTest::newRow("grey 777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("the issue's list entry") << QColor(0xC2, 0xD8, 0xF2) << QColor(Qt::white) << 1.45;
    }
    void contrastIsTheGuidelinesRatio()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, expected);
        // The expected ratios are rounded to two decimals, hence the tolerance of 0.01.
        QVERIFY2(std::abs(contrastOf(one, other) - expected) < 0.01,
                 qPrintable(QString::number(contrastOf(one, other))));
        QCOMPARE(contrastOf(other, one), contrastOf(one, other));
    }

    void initTestCase()
    {
        // A fixed style and font keep the drawing, and so the measured colours, from depending on
        // the desktop that runs the test.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(programFont());
        // Read after the style is set, because a new style can bring its own standard palette.
        m_plainPalette = QApplication::palette();
    }

    void cleanup()
    {
        // The skin goes first: whatever its end does to the application, the plain style sheet and
        // palette set after it have the last word.
        m_skin.reset();
        qApp->setStyleSheet(QString());
        QApplication::setPalette(m_plainPalette);
    }

    void comboBoxListReadsWell_data() { addShifts(); }
    void comboBoxListReadsWell()
    {
        attachShifted();
        verifyComboBoxListReadable();
    }

    // A skin with more colours than a style sheet can read from the palette lends every role,
    // those of text too; the list must not draw from them.
    void comboBoxListReadsWellWhenEveryRoleIsLent_data() { addShifts(); }
    void comboBoxListReadsWellWhenEveryRoleIsLent()
    {
        QString colours = QStringLiteral("[Colors]\r\nWindow=#E6EEF8\r\nBase=#FFFFFF\r\nText=#1E2E42\r\n"
                                         "Highlight=#2F74D0\r\nHighlightedText=#FFFFFF\r\n");
        QString style = QStringLiteral("[Style]\r\nQListView { background: {Base}; }\r\n");
        // Twenty extra colours on top of the five named ones. The hues run from 0 to 19 * 17 =
        // 323, below a full turn, so no two are the same.
        for (int i = 0; i < 20; ++i) {
            colours += QStringLiteral("Pale%1=%2\r\n").arg(i).arg(QColor::fromHsl(i * 17, 150, 225).name());
            // One argument fills both places: for 7 the rule is for #Panel7 and uses {Pale7}. That
            // way each extra colour is really asked for by the style sheet.
            style += QStringLiteral("#Panel%1 { border: 1px solid {Pale%1}; }\r\n").arg(i);
        }
        TempAppDir dir;
        // The text is plain ASCII, so the Latin-1 bytes hold it without loss. The folder lives to
        // the end of the test, past the attaching.
        dir.write(u"/velbrin.skin", (colours + style).toLatin1());
        attachShifted(dir.path(u"/velbrin.skin"));
        verifyComboBoxListReadable();
    }

    // Qt draws some text from the application palette itself, which carries the style sheet's
    // colours: a rich text drawn without a palette of its own.
    void textDrawnFromTheApplicationPaletteReadsWell_data() { addShifts(); }
    void textDrawnFromTheApplicationPaletteReadsWell()
    {
        attachShifted();
        QTextDocument document;
        document.setDefaultFont(programFont());
        document.setPlainText(Entries.join(u' '));
        // Eight more pixels each way, with the drawing moved by 4 below, leave a margin of 4
        // around the document. The outline that lookOf() takes for the background runs there.
        QImage shot(document.size().toSize() + QSize(8, 8), QImage::Format_RGB32);
        shot.fill(QApplication::palette().color(QPalette::Base));
        QPainter painter(&shot);
        painter.translate(4, 4);
        document.drawContents(&painter);
        // Drawing must be finished before the image's pixels are read.
        painter.end();
        // With the edges that inner() takes off, the area starts at x = 1 + 3 = 4 and y = 1 + 2 =
        // 3, still clear of the letters.
        verifyReadable(QStringLiteral("rich text"), shot, shot.rect().adjusted(1, 1, 0, 0));
    }

    void menuReadsWell_data() { addShifts(); }
    void menuReadsWell()
    {
        attachShifted();
        QMenu menu;
        for (const QString &entry : Entries)
            menu.addAction(entry);
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        // Highlights the entry as hovering would, without depending on where the mouse pointer is.
        menu.setActiveAction(menu.actions().at(Highlighted));
        const QImage shot = menu.grab().toImage();
        for (QAction *action : menu.actions())
            verifyReadable(action->text(), shot, menu.actionGeometry(action));
    }

    void listReadsWell_data() { addShifts(); }
    void listReadsWell()
    {
        attachShifted();
        QListWidget list;
        list.addItems(Entries);
        list.setCurrentRow(Highlighted);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Grabs the viewport and not the list, because visualItemRect() gives viewport
        // coordinates. A grab of the whole list would be off by its frame.
        const QImage shot = list.viewport()->grab().toImage();
        for (int row = 0; row < list.count(); ++row)
            verifyReadable(Entries[row], shot, list.visualItemRect(list.item(row)));
    }

    void treeReadsWell_data() { addShifts(); }
    void treeReadsWell()
    {
        attachShifted();
        QTreeWidget tree;
        tree.setHeaderLabels({QStringLiteral("网址名称")});
        tree.setRootIsDecorated(false);
        for (const QString &entry : Entries)
            tree.addTopLevelItem(new QTreeWidgetItem(QStringList{entry}));
        tree.setCurrentItem(tree.topLevelItem(Highlighted));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // The viewport leaves out the header, which is grabbed and measured on its own below.
        const QImage shot = tree.viewport()->grab().toImage();
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            verifyReadable(Entries[row], shot, tree.visualItemRect(tree.topLevelItem(row)));
        QHeaderView *header = tree.header();
        verifyReadable(
            QStringLiteral("header"), header->grab().toImage(),
            QRect(header->sectionViewportPosition(0), 0, header->sectionSize(0), header->height()));
    }

    // The weekday names and the days of the month from Monday to Friday: the weekend is red by
    // the calendar's own text format, and the days of the months around are faint on purpose.
    void calendarReadsWell_data() { addShifts(); }
    void calendarReadsWell()
    {
        attachShifted();
        QCalendarWidget calendar;
        // Puts Monday in column 0 and the weekend in columns 5 and 6, which the loop below relies
        // on to skip it.
        calendar.setFirstDayOfWeek(Qt::Monday);
        // Without week numbers the first column holds days, so columns count from Monday.
        calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A Wednesday, so the selected day is among the cells measured and its highlight is
        // checked as well.
        calendar.setSelectedDate(QDate(2026, 12, 16));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        auto *days = calendar.findChild<QTableView *>();
        QVERIFY(days);
        const QImage shot = days->viewport()->grab().toImage();
        const QAbstractItemModel *model = days->model();
        // Whether the cell at hand belongs to the month shown. The model gives only the day's
        // number, so this is worked out from the order of the cells.
        bool inMonth = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                const QString text = cell.data().toString();
                // The first 1 begins the month and the second begins the next one. For December
                // 2026 the cells run 30, 1 to 31, 1, 2 and so on: the flag turns on at Tuesday the
                // 1st and off at the Friday after the 31st, before that cell is looked at. Row 0
                // holds the weekday names and is left out.
                if (row > 0 && text == QLatin1String("1"))
                    inMonth = !inMonth;
                if (column < 5 && (row == 0 || inMonth))
                    verifyReadable(text, shot, days->visualRect(cell));
            }
        }
    }

    void disabledControlsLookDisabled_data() { addShifts(); }
    void disabledControlsLookDisabled()
    {
        attachShifted();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // Each kind of control twice, the second disabled: the control, and where its text stands.
        struct Pair
        {
            QString kind;
            // Both widgets come from the same maker, so the only difference between them is the
            // disabled state.
            QWidget *enabled;
            QWidget *disabled;
        };
        QList<Pair> pairs;
        const auto addPair = [&](const QString &kind, const std::function<QWidget *()> &make) {
            auto *row = new QHBoxLayout;
            // The row joins the window's layout before it gets widgets, so addWidget() makes them
            // children of the window, which then deletes them.
            layout->addLayout(row);
            Pair pair{kind, make(), make()};
            row->addWidget(pair.enabled);
            row->addWidget(pair.disabled);
            pair.disabled->setEnabled(false);
            pairs.append(pair);
        };
        addPair(QStringLiteral("check box"), [] { return new QCheckBox(QStringLiteral("设置预览时间为")); });
        addPair(QStringLiteral("radio button"), [] { return new QRadioButton(QStringLiteral("每天提醒")); });
        addPair(QStringLiteral("combo box"), [] {
            auto *combo = new QComboBox;
            combo->addItems({QStringLiteral("0.5"), QStringLiteral("1")});
            return combo;
        });
        addPair(QStringLiteral("line edit"), [] { return new QLineEdit(QStringLiteral("网址名称")); });
        // Here the frame is what gets disabled, and the label inside must follow it.
        addPair(QStringLiteral("label in a frame"), [] {
            auto *frame = new QFrame;
            (new QHBoxLayout(frame))->addWidget(new QLabel(QStringLiteral("亮度:0")));
            return frame;
        });
        addPair(QStringLiteral("button"), [] { return new QPushButton(QStringLiteral("开始预览")); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const Pair &pair : pairs) {
            // Each control is grabbed by itself, so textArea() can answer in the control's own
            // coordinates.
            const TextLook enabled = lookOf(pair.enabled->grab().toImage(), textArea(pair.enabled));
            const TextLook disabled = lookOf(pair.disabled->grab().toImage(), textArea(pair.disabled));
            const QString both = describe(QStringLiteral("enabled ") + pair.kind, enabled) +
                                 QStringLiteral("; ") + describe(QStringLiteral("disabled"), disabled);
            // The disabled text must lose at least 30 percent of the contrast: from 10 it has to
            // fall to 7 or less.
            QVERIFY2(disabled.contrast <= enabled.contrast * 0.7, qPrintable(both));
            // The text colour itself must move too, by 48 of 255 in at least one channel, so that
            // a changed background alone does not pass.
            QVERIFY2(distance(enabled.text, disabled.text) >= 48, qPrintable(both));
            // Greyed, not gone.
            QVERIFY2(disabled.contrast >= 1.3, qPrintable(both));
        }
    }

    // At the ends of the brightness every colour of the skin is one and the same, and a slider,
    // which has no text, does not show at all.
    void disabledSliderLooksDisabled_data() { addShifts(); }
    void disabledSliderLooksDisabled()
    {
        QFETCH(int, brightness);
        // Skips only the rows with brightness 100 or -100, and does so before a skin is attached.
        if (std::abs(brightness) == 100)
            QSKIP("every colour of the skin is the same at this brightness");
        attachShifted();
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QSlider enabled(Qt::Horizontal), disabled(Qt::Horizontal);
        for (QSlider *slider : {&enabled, &disabled}) {
            // The value 0 is the middle of this range, which puts the handle in the centre of the
            // slider, where its colour is read below.
            slider->setRange(-100, 100);
            slider->setValue(0);
            layout->addWidget(slider);
        }
        disabled.setEnabled(false);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Reads one pixel in the middle of the grab. This finds the handle only while the slider
        // stands at the middle of its range.
        const auto handleCentre = [](QSlider &slider) {
            const QImage shot = slider.grab().toImage();
            return shot.pixelColor(shot.rect().center());
        };
        const QColor enabledHandle = handleCentre(enabled), disabledHandle = handleCentre(disabled);
        QVERIFY2(distance(enabledHandle, disabledHandle) >= 48,
                 qPrintable(enabledHandle.name() + QStringLiteral(" and ") + disabledHandle.name()));
    }

private:
    static QRect textArea(QWidget *widget);
};

void TestSkinLook::verifyComboBoxListReadable()
{
    QComboBox combo;
    combo.addItems(Entries);
    // The current entry is the one highlighted when the list opens.
    combo.setCurrentIndex(Highlighted);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    // The list opens in a window of its own, so waiting for the combo box's window would not be
    // enough.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QImage shot = view->viewport()->grab().toImage();
    for (int row = 0; row < Entries.size(); ++row)
        verifyReadable(Entries[row], shot, view->visualRect(combo.model()->index(row, 0)));
    // Reached even when an entry reads badly, as a failed verifyReadable() does not end this
    // method.
    combo.hidePopup();
}

void TestSkinLook::attachShifted(const QString &skinFile)
{
    // The values come from the row of the test now running, so this works only in tests whose data
    // function calls addShifts().
    QFETCH(int, hue);
    QFETCH(int, saturation);
    QFETCH(int, brightness);
    m_skin = std::make_unique<PaletteSkin>();
    // Attaching answers with an empty text when it succeeds. Anything else fails the row here.
    QVERIFY(m_skin->Skin_AttachEx(skinFile, QString()).isEmpty());
    // Without this a skin that set no style sheet could pass, as the tests would then measure the
    // plain style.
    QVERIFY(!qApp->styleSheet().isEmpty());
    // The shift comes after the attaching, as it is made on the skin object that now holds the
    // colours. The rows stay within -180 to 180, so the narrowing to 16 bits loses nothing.
    m_skin->Skin_AdjustHSV(qint16(hue), qint16(saturation), qint16(brightness));
}

void TestSkinLook::verifyReadable(const QString &what, const QImage &image, const QRect &item)
{
    const TextLook look = lookOf(image, inner(item));
    QVERIFY2(look.contrast >= Readable, qPrintable(describe(what, look)));
}

// Where the control draws its text, without the box, the frame or the arrow beside it.
QRect TestSkinLook::textArea(QWidget *widget)
{
    // The style is asked for the place beside the box, because the box and its mark could
    // otherwise be taken for the text's strongest colour.
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(widget);
        const auto element =
            qobject_cast<QCheckBox *>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        return widget->style()->subElementRect(element, &option, widget);
    }
    if (qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(widget);
        // Only the field with the current entry, without the arrow, whose colour need not change
        // along with the text.
        return widget->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                               widget);
    }
    // For line edits, framed labels and buttons, 4 pixels off each side leave out the border,
    // which would otherwise make up the outline that lookOf() reads as background.
    return widget->rect().adjusted(4, 4, -4, -4);
}

VELBRIN_TEST_MAIN(TestSkinLook)
#include "tst_skin_look.moc"
