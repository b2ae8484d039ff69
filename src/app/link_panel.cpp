#include "app/link_panel.h"

#include "app/link_list.h"
#include "platform/browser.h"
#include "platform/clickable_label.h"
#include "platform/cursor_file.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace {

void setHovered(ClickableLabel *label, bool hovered)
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

    Picture10 = new QWidget(this);
    Picture10->setObjectName(QStringLiteral("Picture10"));
    Picture10->setAttribute(Qt::WA_StyledBackground);
    Picture10->setGeometry(-8, 24, 201, 33);

    for (int i = 0; i < LinkList::Count; ++i) {
        auto *label = new ClickableLabel(QStringLiteral("等待添加"), i == 0 ? Picture10 : this,
                                         ClickableLabel::Trigger::Press);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        // Names come from a file: shown as they are written, never read as markup.
        label->setTextFormat(Qt::PlainText);
        // As high as its font's line, so that the hover underline has room to show.
        const int height = std::max(14, label->fontMetrics().height());
        if (i == 0) {
            // The heading reacts to no pointer.
            label->setGeometry(80, 8, 48, height);
            label->setEnabled(false);
        } else {
            const int r = (i - 1) / 3;
            const int c = (i - 1) % 3;
            label->setGeometry(8 + 64 * c, 88 + 24 * r, 48, height);
            setHovered(label, false);
            connect(label, &ClickableLabel::pointerMoved, this, [this, i] { hover(i); });
            connect(label, &ClickableLabel::clicked, this, [this, i] { open(i); });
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

void LinkPanel::mouseMoveEvent(QMouseEvent *)
{
    // The links keep their own moves; a move that reaches the panel is over its background.
    hover(-1);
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
