/*
 * Builds the form for adding or modifying a favourite and lets it close as accepted only when the
 * entry passes its checks. The constructor lays out the controls and connects them; fill may then
 * load an existing entry, and favorite reads the result back from the controls, which are the only
 * place the entry is held. Confirming runs findFavoriteFault, and a fault is turned into a status
 * message while the form stays open.
 */
#include "favorites/favorite_dialog.h"

#include "core/app_dir.h"
#include "favorites/favorite_check.h"
#include "platform/named_control.h"
#include "platform/no_window_icon.h"
#include "platform/shipped_picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace {

// The text with each of its line breaks (CR LF, CR or LF) as one blank.
QString onOneLine(const QString &text)
{
    QString result = text;
    // The pair goes first: replaced one by one, CR LF would leave two blanks, not one.
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(u'\r', u' ');
    result.replace(u'\n', u' ');
    return result;
}

QLabel *statusPanel(QStatusBar *bar, const char *name, int stretch)
{
    QLabel *panel = named(new QLabel(bar), name);
    // Plain text keeps a message from being read as markup.
    panel->setTextFormat(Qt::PlainText);
    bar->addWidget(panel, stretch);
    return panel;
}

} // namespace

FavoriteDialog::FavoriteDialog(Purpose purpose, const AppDir &appDir, QWidget *parent) : QDialog(parent)
{
    setWindowIcon(noWindowIcon());
    const bool adding = purpose == Purpose::Add;
    setObjectName(adding ? QStringLiteral("Form2") : QStringLiteral("Form3"));
    setWindowTitle(adding ? QStringLiteral("添加网址") : QStringLiteral("修改网址"));
    setFixedSize(330, 232);

    Label1 = named(new QLabel(QStringLiteral("名称："), this), "Label1");
    Label1->setGeometry(16, 18, 64, 22);
    Text2 = named(new QLineEdit(this), "Text2");
    Text2->setGeometry(84, 18, 228, 22);
    Label2 = named(new QLabel(QStringLiteral("网址："), this), "Label2");
    Label2->setGeometry(16, 50, 64, 22);
    Text1 = named(new QLineEdit(this), "Text1");
    Text1->setGeometry(84, 50, 228, 22);
    Label3 = named(new QLabel(QStringLiteral("网站类别："), this), "Label3");
    Label3->setGeometry(16, 84, 72, 22);
    Option1 = named(new QRadioButton(QStringLiteral("综合类型"), this), "Option1");
    Option1->setGeometry(92, 84, 100, 22);
    Option2 = named(new QRadioButton(QStringLiteral("影音娱乐"), this), "Option2");
    Option2->setGeometry(200, 84, 100, 22);

    Image1 = named(new QLabel(this), "Image1");
    Image1->setGeometry(16, 116, 48, 48);
    Label4 = named(new QLabel(this), "Label4");
    Label4->setGeometry(76, 129, 120, 22);
    // Image3 and Image2 are never shown; they only store the two pictures, which showType copies
    // into Image1.
    Image3 = named(new QLabel(this), "Image3");
    Image3->setPixmap(shippedPicture(appDir.path(u"\\Data\\Images\\favorite_general.png"), *Image3));
    Image3->hide();
    Image2 = named(new QLabel(this), "Image2");
    Image2->setPixmap(shippedPicture(appDir.path(u"\\Data\\Images\\favorite_media.png"), *Image2));
    Image2->hide();

    Command1 = named(new QPushButton(QStringLiteral("确定"), this), "Command1");
    Command1->setGeometry(148, 172, 78, 26);
    Command1->setDefault(true);
    Command2 = named(new QPushButton(QStringLiteral("放弃"), this), "Command2");
    Command2->setGeometry(234, 172, 78, 26);

    S1 = named(new QStatusBar(this), "S1");
    S1->setSizeGripEnabled(false);
    S1->setGeometry(0, height() - 24, width(), 24);
    statusPanel(S1, "Panel1", 1);
    m_messagePanel = statusPanel(S1, "Panel2", 4);
    // say writes to m_messagePanel, so it can be called only from here on.
    say(QStringLiteral("请补全信息.."));

    // Choosing one option also toggles the other off; the test of on lets only the newly chosen
    // one set the picture and caption.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showType(Option1, Image3);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showType(Option2, Image2);
    });
    connect(Text2, &QLineEdit::textChanged, this, &FavoriteDialog::keepNameOnOneLine);
    connect(Command1, &QPushButton::clicked, this, &FavoriteDialog::confirm);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Comes after the connections, because checking Option1 must emit toggled into showType;
    // otherwise Image1 and Label4 would stay empty.
    if (adding) {
        Text1->setText(QStringLiteral("http://"));
        Option1->setChecked(true);
    }
}

// Setting the boxes and options emits the same signals as typing does, so the name is put on one
// line and the picture follows the type. A type other than "G" or "M" leaves the options as they
// were, in a new Modify form both unchecked.
void FavoriteDialog::fill(const Favorite &entry)
{
    Text1->setText(entry.address);
    Text2->setText(entry.name);
    if (entry.type == u"G")
        Option1->setChecked(true);
    else if (entry.type == u"M")
        Option2->setChecked(true);
}

Favorite FavoriteDialog::favorite() const
{
    // With neither option checked this gives "M", but confirm does not accept in that state.
    return {Text1->text(), Text2->text(), Option1->isChecked() ? QStringLiteral("G") : QStringLiteral("M")};
}

void FavoriteDialog::showType(const QRadioButton *option, const QLabel *picture)
{
    Image1->setPixmap(picture->pixmap());
    Label4->setText(option->text());
}

void FavoriteDialog::keepNameOnOneLine()
{
    // A name pasted with its line break shows, and is saved, as the one line the file can hold.
    const QString text = Text2->text();
    const QString cleaned = onOneLine(text);
    // The setText below emits textChanged and so calls this method again; the second call finds
    // the text unchanged and ends here.
    if (cleaned == text)
        return;
    // The cursor keeps its place by cleaning the text before it in the same way. In "a\r\nb" with
    // the cursor at 4, the cleaned part is "a b", so it goes to 3.
    const int cursor = int(onOneLine(text.left(Text2->cursorPosition())).size());
    Text2->setText(cleaned);
    Text2->setCursorPosition(cursor);
}

void FavoriteDialog::confirm()
{
    if (const std::optional<FavoriteFault> fault = findFavoriteFault(Text1->text(), Text2->text())) {
        refuse(*fault);
        return;
    }
    // The type is tested last, so an accepted entry has one that was chosen or filled in.
    if (Option1->isChecked() || Option2->isChecked())
        accept();
}

void FavoriteDialog::refuse(FavoriteFault fault)
{
    switch (fault) {
    case FavoriteFault::Incomplete:
        say(QStringLiteral("请输入补全信息.."));
        Text1->setFocus();
        break;
    case FavoriteFault::LineBreak:
        say(QStringLiteral("网址中不能有换行!"));
        Text1->setFocus();
        break;
    // This fault alone discards the typed address; after the others it stays to be corrected.
    case FavoriteFault::UnknownEnding:
        say(QStringLiteral("您输入的网址有误!"));
        Text1->clear();
        break;
    case FavoriteFault::NoWebScheme:
        say(QStringLiteral("请在网之前加入http://"));
        break;
    }
}

void FavoriteDialog::say(const QString &message)
{
    m_messagePanel->setText(message);
}
