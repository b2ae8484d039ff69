#pragma once

#include "favorites/favorite.h"
#include "favorites/favorite_check.h"

#include <QDialog>

class AppDir;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

// Form2 (添加网址) and Form3 (修改网址): one favourite's name, address and type, checked before
// the dialog accepts. Rejected input is reported in the status bar and the dialog stays open.
class FavoriteDialog final : public QDialog
{
    Q_OBJECT
public:
    enum class Purpose
    {
        Add,
        Modify
    };

    FavoriteDialog(Purpose purpose, const AppDir &appDir, QWidget *parent);

    // Puts an entry into the boxes and selects the option of its type, if it has one of the two.
    void fill(const Favorite &entry);

    // The entry as typed; complete once the dialog has accepted.
    Favorite favorite() const;

private:
    QLabel *Label1;        // 名称：
    QLineEdit *Text2;      // the name
    QLabel *Label2;        // 网址：
    QLineEdit *Text1;      // the address
    QLabel *Label3;        // 网站类别：
    QRadioButton *Option1; // 综合类型, "G"
    QRadioButton *Option2; // 影音娱乐, "M"
    QLabel *Image1;        // the chosen type's picture
    QLabel *Label4;        // the chosen type's caption
    QLabel *Image3;        // holds the picture of 综合类型
    QLabel *Image2;        // holds the picture of 影音娱乐
    QPushButton *Command1; // 确定
    QPushButton *Command2; // 放弃
    QStatusBar *S1;        // the dialog's messages, in its second panel

    void showType(const QRadioButton *option, const QLabel *picture);
    void keepNameOnOneLine();
    void confirm();
    void refuse(FavoriteFault fault);
    void say(const QString &message);

    QLabel *m_messagePanel;
};
