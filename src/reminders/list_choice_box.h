#pragma once

#include <QComboBox>

// An editable drop-down list of numbers that tells a choice from its list apart from typed text.
// Qt's editable combo box inserts typed text on Enter and reports it, like typed text that matches
// an item when editing ends, as activated; this box inserts nothing and reports as chosen a choice
// made in the list by mouse, arrow keys or wheel, and, once the typing is settled, typed text that
// names an item ("7", "07").
class ListChoiceBox final : public QComboBox
{
    Q_OBJECT
public:
    explicit ListChoiceBox(QWidget *parent);

    // Shows the text in the box; when it names an item, that item becomes the current one, so
    // that the arrow keys go on from it.
    void showText(const QString &text);

    // Ends the typing since the last choice: text that names an item counts as choosing it, any
    // other gives way to chosenText, the text of the choice that stands.
    void settleTyping(const QString &chosenText);

Q_SIGNALS:
    void chosen(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showPopup() override;

private:
    // The item that the text names as a number, or -1.
    int indexOfNumber(const QString &text) const;

    // The box's text was typed since the last choice from the list.
    bool m_typed = false;
};
