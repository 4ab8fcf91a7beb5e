#include "program/ui/widgets/scrollcontents.h"

namespace ui {

void ScrollContents::setFloor(QSize floor)
{
    m_floor = floor;
    updateGeometry();
}

QSize ScrollContents::minimumSizeHint() const
{
    // An explicit minimum size would replace the layout's own minimum in the scroll area; a hint
    // grows with it.
    return QWidget::minimumSizeHint().expandedTo(m_floor);
}

} // namespace ui
