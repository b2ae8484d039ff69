#pragma once

#include <QWidget>

#include <array>

class Browser;
class ClickableLabel;
class QPlainTextEdit;

// The white panel of forty text links on the navigation pane. Names and addresses come from the
// link text that the navigation pane keeps in its hidden box Text2.
class LinkPanel final : public QWidget
{
    Q_OBJECT
public:
    LinkPanel(const QPlainTextEdit &linkText, Browser &browser, QWidget *parent);

    // Names the links from the link text and gives them the pointer of the cursor file; stops at
    // the first entry that cannot be read.
    void 实用功能(const QString &cursorFile);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QWidget *Picture10; // heading strip
    std::array<ClickableLabel *, 40> Label1;

    void hover(int i);
    void open(int i);

    const QPlainTextEdit &m_linkText;
    Browser &m_browser;
    int m_hovered = -1; // the underlined link, -1 for none
};
