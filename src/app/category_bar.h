#pragma once

#include <QWidget>

#include <array>
#include <optional>

class AlphaImage;
class QLabel;
struct Services;

// The band of eight category icons. Pointing at an icon moves the highlight onto it; a click on
// the highlight asks for that category's pane.
class CategoryBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Count = 8;

    CategoryBar(const Services &services, QWidget *parent);

    // The icon last pointed at; empty until the first one is.
    std::optional<int> PointedCategory() const { return m_pointedCategory; }

Q_SIGNALS:
    void highlightClicked();

private:
    std::array<AlphaImage *, Count> AlphaImage1; // the icons
    AlphaImage *AlphaImage2;                     // the highlight
    std::array<QLabel *, Count> captions;        // Label4 ... Label11

    void moveHighlight(int k);

    std::optional<int> m_pointedCategory;
};
