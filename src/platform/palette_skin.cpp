#include "platform/palette_skin.h"

#include "core/file_read.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

QString PaletteSkin::Skin_AttachEx(const QString &skinFile, const QString &)
{
    const FileRead file = readFile(skinFile, FileKind::Skin);
    m_skin = SkinFile::load(file);
    if (!m_skin)
        return file.problem();
    // Fusion draws from the palette on every platform; native styles ignore parts of it. Setting
    // a style polishes every widget again, which is wasted when Fusion is already in use.
    const QString fusion = QStringLiteral("Fusion");
    if (QApplication::style()->name().compare(fusion, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(fusion));
    if (!m_plainPalette)
        m_plainPalette = QApplication::palette();
    qApp->installEventFilter(this);
    apply(0, 0, 0);
    return {};
}

void PaletteSkin::Skin_AdjustHSV(qint16 hue, qint16 saturation, qint16 brightness)
{
    if (m_skin)
        apply(hue, saturation, brightness);
}

bool PaletteSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && m_hiddenAtShift.remove(watched)) {
        auto *widget = static_cast<QWidget *>(watched);
        widget->style()->polish(widget);
    }
    return QObject::eventFilter(watched, event);
}

void PaletteSkin::apply(int hue, int saturation, int brightness)
{
    const QPalette skinPalette = m_skin->palette(hue, saturation, brightness).resolve(*m_plainPalette);
    // A style sheet reads palette(role) from the application palette only, never from a widget's:
    // the application palette carries the style sheet's colours, and the widgets draw from the
    // skin's palette as the class palette of QWidget, set second because a new application
    // palette drops the class palettes. The entries of a combo box's list take the colours their
    // view does not set from the class palette of QMenu, looked up by that exact name, for which
    // the one of QWidget does not stand in.
    QApplication::setPalette(m_skin->styleSheetPalette(skinPalette, hue, saturation, brightness));
    QApplication::setPalette(skinPalette, "QWidget");
    QApplication::setPalette(skinPalette, "QMenu");
    m_hiddenAtShift.clear();
    const QString styleSheet = m_skin->paletteStyleSheet(hue, saturation, brightness);
    if (styleSheet != qApp->styleSheet()) {
        qApp->setStyleSheet(styleSheet);
        return;
    }
    // A widget reads palette(role) into its style when it is polished; most widgets are hidden
    // at any time, and polishing them all would cost a shift several times as much.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (!widget->testAttribute(Qt::WA_StyleSheet))
            continue;
        if (widget->isVisible())
            widget->style()->polish(widget);
        else
            m_hiddenAtShift.insert(widget);
    }
}
