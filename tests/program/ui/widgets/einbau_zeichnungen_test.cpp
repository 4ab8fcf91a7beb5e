// The installation drawings of the system folder: each renders with Qt's SVG renderer and carries
// the dimension letters that the installation tables fill for the sizes that name it.
#include "platform/apppaths.h"
#include "program/catalogue/einbau.h"
#include "program/catalogue/kdaten_hc_tab.h"
#include "program/catalogue/ktab_zeichnungen.h"
#include "program/texts/picturefit.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

QDir systemOrdner()
{
    // The build places the program's system folder beside the test program, as beside the program.
    return QDir(platform::AppPaths::forRunningProgram().systemFolder());
}

// The letters a drawing marks, split into those of its one construction (outside any variant
// group) and those it shows only for a variant: a group <g id="variant-..."> that holds the
// variant's letters and a caption naming it, so that the reader sees the letter applies to some
// sizes only.
struct Markierung {
    QSet<QString> fest;
    QSet<QString> variante;
    QStringList fehler; // variant groups without a caption or without a letter
};

Markierung markierungDerZeichnung(const QString& path)
{
    Markierung m;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m.fehler << QStringLiteral("cannot open");
        return m;
    }
    struct Gruppe {
        bool variante = false;
        QString id;
        bool titel = false;
        bool buchstabe = false;
    };
    QList<Gruppe> offen;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("g")) {
            const QString id = xml.attributes().value(QLatin1String("id")).toString();
            const bool innen = !offen.isEmpty() && offen.back().variante;
            offen.append({innen || id.startsWith(QLatin1String("variant")), id, false, false});
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            const Gruppe g = offen.takeLast();
            if (g.variante && !g.id.isEmpty() && !(g.titel && g.buchstabe))
                m.fehler << g.id;
            if (!offen.isEmpty() && offen.back().variante) {
                offen.back().titel = offen.back().titel || g.titel;
                offen.back().buchstabe = offen.back().buchstabe || g.buchstabe;
            }
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const QString t = xml.readElementText().trimmed();
            const bool inVariante = !offen.isEmpty() && offen.back().variante;
            if (t.size() == 1 && t[0].isUpper()) {
                (inVariante ? m.variante : m.fest).insert(t);
                if (inVariante)
                    offen.back().buchstabe = true;
            } else if (t.size() > 1 && inVariante) {
                offen.back().titel = true;
            }
        }
    }
    if (xml.hasError())
        m.fehler << xml.errorString();
    return m;
}

// The single capital letters written as text on a drawing.
QSet<QString> buchstabenDerZeichnung(const QString& path)
{
    const Markierung m = markierungDerZeichnung(path);
    EXPECT_TRUE(m.fehler.isEmpty()) << path.toStdString() << ": " << m.fehler.join(u',').toStdString();
    return m.fest | m.variante;
}

} // namespace

TEST(EinbauZeichnungen, EveryDrawingRendersAtTheSizeTheResultTabShows)
{
    const QFileInfoList svgs = systemOrdner().entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(svgs.isEmpty()) << systemOrdner().absolutePath().toStdString();
    for (const QFileInfo& info : svgs) {
        SCOPED_TRACE(info.fileName().toStdString());
        // Names are shipped in lowercase; the lookup ignores case.
        EXPECT_EQ(info.fileName(), info.fileName().toLower());
        QSvgRenderer renderer(info.absoluteFilePath());
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.defaultSize(), QSize(400, 300));
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Lines in both halves: a front and a side view.
        int linksDunkel = 0, rechtsDunkel = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    ++(x < 200 ? linksDunkel : rechtsDunkel);
        EXPECT_GT(linksDunkel, 1500);
        EXPECT_GT(rechtsDunkel, 800);
        EXPECT_FALSE(buchstabenDerZeichnung(info.absoluteFilePath()).isEmpty());
    }
}

TEST(EinbauZeichnungen, EachDrawingMarksExactlyTheLettersItsSizesFill)
{
    catalogue::KDaten_Tab kd;
    catalogue::KDaten_HC_Tab hc;
    catalogue::Init_KuehlerTabellen(kd, hc);
    catalogue::KDaten_Einbau einbau;
    catalogue::Init_EinbauTabellen(einbau);

    // Per drawing, over every size of every series and region that names it: the letters every
    // one of those sizes fills, and the letters at least one fills (a blank cell fills nothing).
    struct Fuellung {
        QSet<QString> jede;
        QSet<QString> irgendeine;
        QStringList groessen;
    };
    QHash<QString, Fuellung> gebraucht;
    for (long serie = catalogue::DC_12V; serie <= catalogue::Hydro_Rough; ++serie)
        for (bool us : {false, true}) {
            int typMax = 0;
            const catalogue::KTabelle* leistung = catalogue::waehleTabelle(kd, serie, us, typMax);
            const catalogue::EinbauTabelle masse = catalogue::Get_EinbauTabelle(einbau, serie, us, typMax);
            ASSERT_NE(leistung, nullptr);
            for (int i = 0; i <= typMax; ++i) {
                const catalogue::KTabSatz& satz = (*leistung)[static_cast<std::size_t>(i)][catalogue::MediumOel];
                QSet<QString> letters;
                for (int j = 0; j < catalogue::EinbauSpalten; ++j)
                    if (!masse[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].trimmed().isEmpty())
                        letters.insert(catalogue::EinbauBuchstabe(j));
                Fuellung& f = gebraucht[satz.Zeichnung_Datei];
                f.jede = f.groessen.isEmpty() ? letters : (f.jede & letters);
                f.irgendeine |= letters;
                f.groessen << QStringLiteral("%1/%2 %3").arg(serie).arg(us ? "US" : "EU").arg(satz.TypBez);
            }
        }
    ASSERT_EQ(gebraucht.size(), catalogue::leistungsZeichnungen().size());
    const QDir ordner = systemOrdner();
    const auto liste = [](const QSet<QString>& s) {
        QStringList l(s.begin(), s.end());
        l.sort();
        return l.join(QString()).toStdString();
    };
    for (auto it = gebraucht.cbegin(); it != gebraucht.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString() + " for " + it.value().groessen.join(u',').toStdString());
        ASSERT_TRUE(ordner.exists(it.key()));
        const Markierung m = markierungDerZeichnung(ordner.filePath(it.key()));
        EXPECT_TRUE(m.fehler.isEmpty()) << m.fehler.join(u',').toStdString();
        // What the construction shows, every size fills; what only some sizes fill stands in a
        // captioned variant; and no filled letter is missing from the drawing.
        EXPECT_EQ(liste(m.fest), liste(it.value().jede));
        EXPECT_EQ(liste(m.variante), liste(it.value().irgendeine - it.value().jede));
    }
}

TEST(EinbauZeichnungen, EveryDrawingGivesItsSizeInMillimetres)
{
    const QFileInfoList svgs = systemOrdner().entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
    ASSERT_FALSE(svgs.isEmpty()) << systemOrdner().absolutePath().toStdString();
    for (const QFileInfo& info : svgs) {
        SCOPED_TRACE(info.fileName().toStdString());
        QFile file(info.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        }
        EXPECT_TRUE(xml.attributes().value(QLatin1String("width")).endsWith(QLatin1String("mm")));
        EXPECT_TRUE(xml.attributes().value(QLatin1String("height")).endsWith(QLatin1String("mm")));
        const std::optional<QSizeF> himetric = texts::svgSizeHimetric(bytes);
        ASSERT_TRUE(himetric.has_value());
        EXPECT_NEAR(himetric->width(), 11289, 0.5);
        EXPECT_NEAR(himetric->height(), 8467, 0.5);
    }
}
