#pragma once

#include <QList>
#include <QPointer>

class WebView;

// The sound of the program's web views while its windows are out of sight: every view of every
// window is muted, and the return gives the sound back to those this muted, and only to those,
// so that a view the user had muted stays so.
class MutedViews final
{
public:
    void muteAll();
    void restore();

private:
    QList<QPointer<WebView>> m_muted;
};
