/*
 * Computes WCAG contrast from linearised sRGB luminance and picks text colours by it: readableOn
 * mixes the preferred colour towards black or white in tenths until the ratio holds, and
 * disabledOn keeps the desktop's colour only when distinct and visible.
 */
#include "common/widgets/readablecolours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace common {
namespace {

double relativeLuminance(const QColor& c)
{
    // Each sRGB channel is linearised before weighting; 0.5 gives about 0.214.
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
        static_cast<float>(mix(from.greenF(), to.greenF())), static_cast<float>(mix(from.blueF(), to.blueF())));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the ratio finite: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& preferred, double ratio)
{
    if (contrastRatio(preferred, background) >= ratio)
        return preferred;
    // Whichever of black and white contrasts more is the end point; a tie goes to black.
    const QColor end = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                                    : QColor(Qt::white);
    // Steps 1 to 9 try 10% to 90% of the way, so the first shade that passes is the nearest tried
    // to preferred.
    for (int step = 1; step < 10; ++step) {
        const QColor shade = mixed(preferred.toRgb(), end, step / 10.0);
        if (contrastRatio(shade, background) >= ratio)
            return shade;
    }
    return end;
}

QColor disabledOn(const QColor& background, const QColor& enabled, const QColor& desktopDisabled)
{
    const QColor a = desktopDisabled.toRgb();
    const QColor b = enabled.toRgb();
    // Channels at least 48 apart out of 255 count as a different colour.
    const bool differs = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >= 48;
    // Below 1.5 : 1 a text is hardly seen at all.
    if (desktopDisabled.isValid() && differs && contrastRatio(desktopDisabled, background) >= 1.5)
        return a;
    return mixed(b, background.toRgb(), 0.5);
}

} // namespace common
