#pragma once
#include <QSize>
#include <QWidget>

namespace ui {

// The contents of a resizable scroll area: never laid out narrower or lower than its layout needs
// for the texts and fonts it shows now, nor than a floor its owner sets (the size every language
// needs). A viewport smaller than that scrolls the contents instead of squeezing their captions.
class ScrollContents : public QWidget {
public:
    using QWidget::QWidget;
    void setFloor(QSize floor);
    QSize minimumSizeHint() const override;

private:
    QSize m_floor{0, 0};
};

} // namespace ui
