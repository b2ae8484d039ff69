#pragma once

#include "platform/clickable_label.h"

#include <QPixmap>

// A picture drawn with its transparency over whatever lies behind it, reporting the pointer
// moving over it and clicks on it.
class AlphaImage final : public ClickableLabel
{
    Q_OBJECT
public:
    explicit AlphaImage(QWidget *parent = nullptr);

    // Loads a picture file given its full path, at twice the size where the screen has the pixels
    // for it (shippedPicture); false (and the old picture kept) when it cannot be read.
    bool loadPicture(const QString &path);
    QString picturePath() const { return m_path; }
    QPixmap picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QString m_path;
};
