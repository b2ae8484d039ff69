#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn with its transparency over whatever lies behind it, reporting the pointer
// moving over it and clicks on it.
class AlphaImage final : public QWidget
{
    Q_OBJECT
public:
    explicit AlphaImage(QWidget *parent = nullptr);

    // Loads a picture file given its full path; false (and the old picture kept) when it cannot
    // be read.
    bool loadPicture(const QString &path);
    QString picturePath() const { return m_path; }
    QPixmap picture() const { return m_picture; }

Q_SIGNALS:
    void mouseMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QString m_path;
    bool m_pressed = false;
};
