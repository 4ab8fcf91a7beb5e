// The main window at its smallest size, in every language chosen from its own language menu: where
// the contents cannot shrink further they scroll, and no caption of a label, option, check box or
// button is drawn narrower than its text needs.
#include "windowfixture.h"

#include "program/windowrules/menutree.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QRadioButton>

namespace {

// The width a control's caption needs as Qt computes it: the text without its mnemonic marker,
// and for options and check boxes the indicator and its spacing too.
int neededWidth(const QWidget* c)
{
    if (const auto* l = qobject_cast<const QLabel*>(c))
        return l->fontMetrics().horizontalAdvance(QString(l->text()).remove(QLatin1Char('&')));
    return c->sizeHint().width();
}

// The visible captioned controls of the window narrower than their caption needs.
QStringList cutCaptions(const QWidget* w)
{
    QStringList cut;
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || c->window() != w)
            continue;
        const auto* l = qobject_cast<const QLabel*>(c);
        const auto* b = qobject_cast<const QAbstractButton*>(c);
        const bool captioned = (l != nullptr && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull())
            || (b != nullptr && !b->text().isEmpty());
        if (captioned && c->width() < neededWidth(c))
            cut << QStringLiteral("%1 (%2 < %3: %4)")
                       .arg(c->objectName())
                       .arg(c->width())
                       .arg(neededWidth(c))
                       .arg(l != nullptr ? l->text() : b->text());
    }
    return cut;
}

} // namespace

// With the font the window started with, and with a larger desktop font chosen while it runs.
TEST_F(WindowFixture, SmallestWindowCutsNoCaptionInAnyLanguage)
{
    const QFont startFont = QApplication::font();
    for (const double scale : {1.0, 1.25}) {
        open(0);
        QFont font = startFont;
        font.setPointSizeF(startFont.pointSizeF() * scale);
        QApplication::setFont(font);
        // The desktop's font change reaches the window before the user's next key or click does.
        QApplication::processEvents();
        const auto& sprachen = ui::sprachSchluessel();
        for (std::size_t n = 0; n < sprachen.size(); ++n) {
            w->menuItem(sprachen[n])->trigger();
            ASSERT_EQ(zustand->Texte.SprachNr, static_cast<qint16>(n));
            // Every drive frame in turn: only the chosen one is shown.
            for (QRadioButton* antrieb : {w->OBox_DCD, w->OBox_AC, w->OBox_HC}) {
                antrieb->click();
                // Far below anything the window allows: Qt clamps it to its minimum size.
                w->resize(1, 1);
                QApplication::processEvents();
                EXPECT_LT(w->width(), w->zentral->width()) << "the contents do not scroll";
                EXPECT_EQ(cutCaptions(w.get()), QStringList{})
                    << "font x" << scale << " language " << n << " drive " << antrieb->objectName().toStdString();
            }
        }
        QApplication::setFont(startFont);
        w.reset();
        zustand.reset();
        start = app::AppState{};
    }
}
