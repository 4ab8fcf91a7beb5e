// Qt's own texts as a user meets them in every language: the context menu of the window's fields
// and the buttons of the message boxes and of the name prompt are translated, and within each
// menu and box every access key is a letter of its own that does what its item says.
#include "windowfixture.h"

#include "common/widgets/qtmessageboxes.h"
#include "program/windowrules/menutree.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>

#include <map>

using namespace ui;

namespace {

// The caption without the shortcut Qt appends after a tab ("&Undo\tCtrl+Z").
QString caption(const QString& text) { return text.section(QLatin1Char('\t'), 0, 0); }

// The access key of a caption, upper case ("&&" is a plain "&"); null when it names none.
QChar zugriffstaste(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}

// Captions of one menu or box whose access keys collide, as "'a' and 'b'".
QStringList doppelteTasten(const QStringList& captions)
{
    QStringList doppelt;
    std::map<char16_t, QString> erster;
    for (const QString& c : captions) {
        const QChar taste = zugriffstaste(c);
        if (taste.isNull())
            continue;
        const auto [it, neu] = erster.emplace(taste.unicode(), c);
        if (!neu)
            doppelt << QStringLiteral("'%1' and '%2'").arg(it->second, c);
    }
    return doppelt;
}

QString ohneTaste(QString text) { return text.remove(QLatin1Char('&')); }

struct QtTexte : WindowFixture {
    // Opens a field's context menu as a right click does; the menu on screen, or null.
    QMenu* kontextmenue(QLineEdit* field)
    {
        const QPoint at(4, 4);
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &e);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static void schliessen()
    {
        while (QWidget* p = QApplication::activePopupWidget())
            p->close();
        QApplication::processEvents();
    }
    // The captions of the menu's items.
    static QStringList captions(const QMenu* menu)
    {
        QStringList r;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator() && a->isVisible())
                r << caption(a->text());
        return r;
    }
    static QStringList captions(const QList<QAbstractButton*>& buttons)
    {
        QStringList r;
        for (const QAbstractButton* b : buttons)
            r << b->text();
        return r;
    }
    // The buttons of the boxes the program shows: notes, and questions with either default.
    static std::vector<QStringList> boxButtons()
    {
        std::vector<QStringList> r;
        for (int style : {common::mb::OkOnly | common::mb::Information, common::mb::YesNo | common::mb::Question,
                 common::mb::YesNo | common::mb::Exclamation | common::mb::DefaultButton2})
            r.push_back(captions(common::QtMessageBoxes::buildBox(QStringLiteral("?"), style, QStringLiteral("t"))->buttons()));
        QInputDialog prompt;
        prompt.setLabelText(QStringLiteral("?"));
        prompt.show();
        const auto* box = prompt.findChild<QDialogButtonBox*>();
        r.push_back(box != nullptr ? captions(box->buttons()) : QStringList());
        prompt.reject();
        // A GNOME desktop's platform theme words OK and Cancel itself, with access keys.
        const auto gnome = [](const char* source) { return QCoreApplication::translate("QGnomeTheme", source); };
        const auto plattform = [](const char* source) { return QCoreApplication::translate("QPlatformTheme", source); };
        r.push_back({gnome("&OK"), gnome("&Cancel")});
        r.push_back({plattform("&Yes"), plattform("&No"), gnome("&Cancel")});
        return r;
    }
};

} // namespace

TEST_F(QtTexte, ContextMenuAndButtonsSpeakEveryLanguageWithKeysOfTheirOwn)
{
    open(1);
    QMenu* menu = kontextmenue(w->TB_T_in);
    ASSERT_NE(menu, nullptr);
    const QStringList englischesMenue = captions(menu);
    schliessen();
    ASSERT_GE(englischesMenue.size(), 7) << englischesMenue.join(u'|').toStdString();
    const std::vector<QStringList> englischeKnoepfe = boxButtons();

    const auto& sprachen = sprachSchluessel();
    for (int sprache = 0; sprache <= 16; ++sprache) {
        const QString& key = sprachen[static_cast<std::size_t>(sprache)];
        SCOPED_TRACE(key.toStdString());
        w->menuItem(key)->trigger();
        ASSERT_EQ(zustand->Texte.SprachNr, sprache);

        w->TB_T_in->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("42")); // before the menu: its paste item is enabled
        menu = kontextmenue(w->TB_T_in);
        ASSERT_NE(menu, nullptr);
        const QStringList items = captions(menu);
        ASSERT_EQ(items.size(), englischesMenue.size()) << items.join(u'|').toStdString();
        for (qsizetype i = 0; i < items.size(); ++i) {
            EXPECT_FALSE(ohneTaste(items[i]).trimmed().isEmpty());
            EXPECT_EQ(zugriffstaste(items[i]).isNull(), zugriffstaste(englischesMenue[i]).isNull()) << items[i].toStdString();
            if (sprache != 1) {
                EXPECT_NE(ohneTaste(items[i]), ohneTaste(englischesMenue[i])) << "left in English";
            }
        }
        EXPECT_EQ(doppelteTasten(items).join(QStringLiteral("; ")).toStdString(), "");

        // The paste item's key pastes.
        const qsizetype paste = englischesMenue.indexOf(QStringLiteral("&Paste"));
        ASSERT_GE(paste, 0);
        const QString taste = zugriffstaste(items[paste]).toLower();
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, taste);
        QApplication::sendEvent(menu, &druck);
        QApplication::processEvents();
        EXPECT_EQ(w->TB_T_in->text(), "42") << "key " << taste.toStdString() << " of " << items.join(u'|').toStdString();
        schliessen();

        // "OK" is the word of most of these languages too (Chinese, Russian, Spanish, Turkish and
        // Korean write their own), "No" of Spanish and Italian. The platform theme decides whether
        // the English buttons carry access keys ("&OK" under a GNOME theme).
        const bool okWieEnglisch = sprache != 3 && sprache != 4 && sprache != 7 && sprache != 11 && sprache != 12;
        const bool noWieEnglisch = sprache == 7 || sprache == 8;
        const std::vector<QStringList> knoepfe = boxButtons();
        ASSERT_EQ(knoepfe.size(), englischeKnoepfe.size());
        for (std::size_t b = 0; b < knoepfe.size(); ++b) {
            ASSERT_EQ(knoepfe[b].size(), englischeKnoepfe[b].size()) << knoepfe[b].join(u'|').toStdString();
            for (qsizetype i = 0; i < knoepfe[b].size(); ++i) {
                EXPECT_FALSE(ohneTaste(knoepfe[b][i]).isEmpty());
                const QString englisch = ohneTaste(englischeKnoepfe[b][i]);
                const bool gleichesWort = (englisch == QLatin1String("OK") && okWieEnglisch)
                    || (englisch == QLatin1String("No") && noWieEnglisch);
                if (sprache != 1 && !gleichesWort) {
                    EXPECT_NE(ohneTaste(knoepfe[b][i]), englisch) << "left in English";
                }
            }
            // A box left in English would say "Yes" beside its "No".
            const bool nurOk = englischeKnoepfe[b].size() == 1 && ohneTaste(englischeKnoepfe[b][0]) == QLatin1String("OK");
            if (sprache != 1 && !(nurOk && okWieEnglisch)) {
                EXPECT_NE(knoepfe[b], englischeKnoepfe[b]) << "left in English";
            }
            EXPECT_EQ(doppelteTasten(knoepfe[b]).join(QStringLiteral("; ")).toStdString(), "") << knoepfe[b].join(u'|').toStdString();
        }
        if (sprache == 1) {
            EXPECT_EQ(items, englischesMenue); // back in English after German
            EXPECT_EQ(knoepfe, englischeKnoepfe);
        }
    }
}
