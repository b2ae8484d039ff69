#pragma once

#include <QFrame>
#include <QWebEnginePage>

class QLabel;
class QLineEdit;
class QPushButton;
class QWebEngineFindTextResult;
class QWebEngineView;

// A thin bar over the top right corner of a web view that finds text in its page: typing finds
// the first match, Enter the next one, Shift+Enter the one before, and the bar counts the
// matches. Esc closes it and takes the highlight away.
class FindBar final : public QFrame
{
    Q_OBJECT
public:
    explicit FindBar(QWebEngineView &view);

    // Shows the bar with its text selected, to be typed over, and finds that text again.
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find(QWebEnginePage::FindFlags flags = {});
    void showResult(const QWebEngineFindTextResult &result);
    void dismiss();
    void place();

    QWebEngineView &m_view;
    int m_searches = 0;
    QLineEdit *FindText;       // 查找
    QLabel *FindCount;         // 第 n 个，共 m 个
    QPushButton *FindPrevious; // 上一个
    QPushButton *FindNext;     // 下一个
    QPushButton *FindClose;    // 关闭
};
