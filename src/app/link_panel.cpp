#include "app/link_panel.h"

#include "app/link_list.h"
#include "platform/browser.h"
#include "platform/cursor_file.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <algorithm>

namespace {

void setHovered(QLabel *label, bool hovered)
{
    QFont font = label->font();
    font.setUnderline(hovered);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, hovered ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label->setPalette(palette);
}

} // namespace

LinkPanel::LinkPanel(const QPlainTextEdit &linkText, Browser &browser, QWidget *parent)
    : QWidget(parent), m_linkText(linkText), m_browser(browser)
{
    setObjectName(QStringLiteral("Picture7"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#Picture7 { background: #FFFFFF; }"));
    setMouseTracking(true);
    installEventFilter(this);

    Picture10 = new QWidget(this);
    Picture10->setObjectName(QStringLiteral("Picture10"));
    Picture10->setAttribute(Qt::WA_StyledBackground);
    Picture10->setGeometry(-8, 24, 201, 33);

    for (int i = 0; i < LinkList::Count; ++i) {
        QLabel *label = new QLabel(QStringLiteral("等待添加"), i == 0 ? Picture10 : this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        if (i == 0) {
            // The heading reacts to no pointer.
            label->setGeometry(80, 8, 48, 14);
            label->setEnabled(false);
        } else {
            const int r = (i - 1) / 3;
            const int c = (i - 1) % 3;
            label->setGeometry(8 + 64 * c, 88 + 24 * r, 48, 14);
            setHovered(label, false);
            label->setMouseTracking(true);
            label->installEventFilter(this);
        }
        Label1[i] = label;
    }
}

void LinkPanel::实用功能(const QString &cursorFile)
{
    const QString text = m_linkText.toPlainText();
    const std::optional<QCursor> pointer = loadCursorFile(cursorFile);
    for (int i = 0; i < LinkList::Count; ++i) {
        const std::optional<QString> caption = LinkList::caption(text, i);
        if (!caption)
            return;
        Label1[i]->setText(*caption);
        if (pointer)
            Label1[i]->setCursor(*pointer);
    }
}

bool LinkPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    if (watched == this) {
        if (event->type() == QEvent::MouseMove)
            hover(-1);
        return false;
    }
    const auto found = std::find(Label1.begin(), Label1.end(), watched);
    if (found == Label1.end())
        return false;
    const int i = int(found - Label1.begin());
    if (event->type() == QEvent::MouseMove)
        hover(i);
    else if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        open(i);
    // Taken here: a label would pass it on to the panel, whose background resets the hover.
    return true;
}

void LinkPanel::hover(int i)
{
    // Only the link that changes state is restyled; the others already look as they should.
    if (i == m_hovered)
        return;
    if (m_hovered > 0)
        setHovered(Label1[m_hovered], false);
    if (i > 0)
        setHovered(Label1[i], true);
    m_hovered = i;
}

void LinkPanel::open(int i)
{
    const std::optional<QString> address = LinkList::address(m_linkText.toPlainText(), i);
    if (address)
        m_browser.open(*address);
}
