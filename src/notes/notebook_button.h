#pragma once

class QPushButton;
class QRect;
class QWidget;

// A button of the notebook, with its object name, caption, tip and place in its parent.
QPushButton *notebookButton(QWidget *parent, const char *name, const char *caption, const char *tip,
                            const QRect &place);
