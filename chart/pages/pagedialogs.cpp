#include "chart/pages/pagedialogs.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>

namespace vexachart {

std::optional<QColor> QtPageDialogs::chooseColour(const QColor& preset, QWidget* parent)
{
    const QColor c = QColorDialog::getColor(preset, parent);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

namespace {

// Follows what happens in a font dialog while it runs (see chooseFont).
struct WatchedFontDialog : QObject {
    bool ownWidgetsShown = false;
    bool styleChosen = false;
    bool effectsClicked = false;
    QFont last;

    WatchedFontDialog(QFontDialog& dialog, const QFont& shown) : last(shown)
    {
        dialog.installEventFilter(this);
        connect(&dialog, &QFontDialog::currentFontChanged, this, [this](const QFont& f) {
            if (f.family() == last.family() && (f.weight() != last.weight() || f.italic() != last.italic()))
                styleChosen = true;
            last = f;
        });
        // clicked comes from the user only, never from the dialog setting the box itself.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            connect(box, &QCheckBox::clicked, this, [this] { effectsClicked = true; });
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A desktop's dialog stands in for this one: the dialog is then shown off screen.
        auto* dialog = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && dialog && !dialog->testAttribute(Qt::WA_DontShowOnScreen))
            ownWidgetsShown = true;
        return false;
    }
};

} // namespace

std::optional<QFont> QtPageDialogs::chooseFont(const QFont& preset, QWidget* parent)
{
    // The dialog selects a style by its name: without one it may pick another style of the family
    // (for a font whose regular style is "Book" it picks "Oblique"). The style the preset is drawn
    // with is named for it.
    QFont named = preset;
    const QString style = QFontInfo(preset).styleName();
    if (!style.isEmpty() && QFontDatabase::styles(preset.family()).contains(style))
        named.setStyleName(style);
    QFontDialog dialog(parent);
    dialog.setCurrentFont(named);
    // What the dialog shows for the preset: sizes in whole points, the family it found. Whatever
    // is still as shown when the developer presses OK keeps the preset's own value.
    const QFont shown = dialog.currentFont();

    // Which attributes the developer changed, as far as the values alone cannot tell:
    // - Qt's own dialog maps the old style's name onto a newly chosen family, or takes the new
    //   family's first style where that name is missing: a style counts as chosen only when it
    //   changed while the family stayed;
    // - underline and strike-out count as chosen only when their boxes were clicked;
    // - the desktop's own dialog shows no widget of this one (Qt shows this one off screen in its
    //   place). There a face is picked as a whole, family and style together, so a style that
    //   differs from the one shown is taken; GTK's has no underline or strike-out at all and gives
    //   them back switched off, so only a switched-on one counts as chosen.
    WatchedFontDialog watched(dialog, shown);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont picked = dialog.selectedFont();
    QFont chosen = preset;
    chosen.setStyleName(QString());
    if (picked.family() != shown.family())
        chosen.setFamily(picked.family());
    if (picked.pointSizeF() != shown.pointSizeF() && picked.pointSizeF() > 0)
        chosen.setPointSizeF(picked.pointSizeF());
    const bool ownDialog = watched.ownWidgetsShown;
    const bool styleChosen = ownDialog ? watched.styleChosen
                                       : picked.weight() != shown.weight() || picked.italic() != shown.italic();
    if (styleChosen) {
        chosen.setWeight(picked.weight());
        chosen.setItalic(picked.italic());
    }
    if (ownDialog ? watched.effectsClicked : picked.underline() != shown.underline() && picked.underline())
        chosen.setUnderline(picked.underline());
    if (ownDialog ? watched.effectsClicked : picked.strikeOut() != shown.strikeOut() && picked.strikeOut())
        chosen.setStrikeOut(picked.strikeOut());
    return chosen;
}

} // namespace vexachart
