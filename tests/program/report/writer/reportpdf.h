#pragma once
// A report run whose document a real LibreOffice turns into PDF, as a user's office shows it, and
// what a reader sees of its pages: the words with their places, and the ink on the printed page.
#include "libreoffice.h"
#include "reportfixture.h"
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <optional>

namespace reporttest {

struct Wort {
    QString text;
    double x0, y0, x1, y1; // points from the page's top left corner
};

struct Seite {
    double breite = 0, hoehe = 0;
    std::vector<Wort> woerter;
    QString text() const
    {
        QStringList t;
        for (const Wort& w : woerter)
            t << w.text;
        return t.join(QLatin1Char(' '));
    }
};

// The words of each page of a PDF with their boxes.
inline std::vector<Seite> pdfWoerter(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    std::vector<Seite> seiten;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return seiten;
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const auto& m : tag.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        if (!m.captured(1).isEmpty()) {
            seiten.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!seiten.empty()) {
            QString text = m.captured(7);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
            seiten.back().woerter.push_back({text, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                             m.captured(6).toDouble()});
        }
    }
    return seiten;
}

inline const Wort* finde(const Seite& seite, const QString& text)
{
    for (const Wort& w : seite.woerter)
        if (w.text == text)
            return &w;
    return nullptr;
}

// The box of a line of words that follow each other on the page, in points.
inline std::optional<QRectF> zeilenBox(const Seite& seite, const QString& zeile)
{
    const QStringList teile = zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (std::size_t i = 0; i + std::size_t(teile.size()) <= seite.woerter.size(); ++i) {
        QRectF box;
        bool gleich = true;
        for (qsizetype k = 0; k < teile.size() && gleich; ++k) {
            const Wort& w = seite.woerter[i + std::size_t(k)];
            gleich = w.text == teile[k];
            box |= QRectF(QPointF(w.x0, w.y0), QPointF(w.x1, w.y1));
        }
        if (gleich)
            return box;
    }
    return std::nullopt;
}

// The pages of a PDF as pdftoppm prints them, in grey at `dpi`, through files in `ordner`.
inline std::vector<QImage> seitenBilder(const QString& pdf, int dpi, const QString& ordner)
{
    QDir().mkpath(ordner);
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf,
                                         QDir(ordner).filePath(QStringLiteral("seite"))});
    std::vector<QImage> bilder;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return bilder;
    // Named seite-1.pgm or seite-01.pgm ..., as many digits as the last page number has.
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("seite-*.pgm")}, QDir::Files, QDir::Name))
        bilder.emplace_back(QDir(ordner).filePath(name));
    return bilder;
}

// The share of dark pixels in a box given in points: 0 where nothing is drawn.
inline double tinte(const QImage& bild, const QRectF& punkte, int dpi)
{
    const double s = dpi / 72.0;
    const QRect box = QRect(QPoint(int(punkte.left() * s), int(punkte.top() * s)), QPoint(int(punkte.right() * s), int(punkte.bottom() * s)))
                          .intersected(bild.rect());
    if (box.isEmpty())
        return 0;
    qint64 dunkel = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 128;
    return double(dunkel) / double(qint64(box.width()) * box.height());
}

class ReportPdfFixture : public ReportFixture {
protected:
    LibreOffice lo;

    // Writes the report and converts it; the PDF's path, or empty with the failure recorded.
    QString reportPdf()
    {
        boxes.clear();
        run();
        EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? std::string() : boxes.shown[0].prompt.toStdString());
        QString log;
        const QString pdf = lo.toPdf(reportPath(), &log);
        EXPECT_FALSE(pdf.isEmpty()) << log.toStdString();
        return pdf;
    }
};

} // namespace reporttest
