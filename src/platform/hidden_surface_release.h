#pragma once

#include <QObject>

class QWebEngineView;

// The widget a view draws its page in keeps the page's last picture and its drawing resources
// while hidden, some megabytes a view the user once looked at. This makes it let them go when it
// is hidden; shown again, it draws the page's current frame anew.
class HiddenSurfaceRelease final : public QObject
{
    Q_OBJECT
public:
    explicit HiddenSurfaceRelease(QWebEngineView &view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
