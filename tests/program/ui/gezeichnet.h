#pragma once
// A widget as drawn and measured in the tests of readable outlines.
#include "install/textcontrast.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <utility>

namespace gezeichnet {

// The light and the high-contrast desktop palette, each with its name.
inline const std::pair<const char*, QPalette> hellUndKontrast[] = {
    {"light", textcontrast::lightPalette()},
    {"high contrast", textcontrast::highContrastPalette()},
};

// The window as drawn, at three times the resolution (a stroke's inner pixels show its full colour),
// and the measure of a part of it given in the window's own pixels.
struct Bild {
    static constexpr int Fach = 3;
    QImage bild;
    explicit Bild(QWidget& fenster) : bild(fenster.size() * Fach, QImage::Format_RGB32)
    {
        bild.setDevicePixelRatio(Fach);
        fenster.render(&bild);
        bild.setDevicePixelRatio(1);
    }
    textcontrast::Measure messen(const QRect& r) const
    {
        return textcontrast::measure(bild, QRect(r.topLeft() * Fach, r.size() * Fach));
    }
};

} // namespace gezeichnet
