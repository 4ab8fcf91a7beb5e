/*
 * Implements the writing objects over the document model. Selection keeps a current story, an
 * optional table and cell index, and a pending character format, and every insertion appends at
 * the end of that story. Range either forwards to the selection or, when bound to a cell, rewrites
 * or reformats that cell's whole story. CellRef and TableRef edit cells, widths, spans and outer
 * borders directly, and CellRef::Select moves the selection into a cell. Text, paragraph, picture
 * and field insertions call markChanged on the document.
 */
#include "wp/selection.h"
#include "common/error.h"
#include "wp/pictures.h"
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace wp {

namespace {

// Default cell margins left and right (0.19 cm).
constexpr double CellMarginPoints = 0.19 * 72.0 / 2.54;

// Appends text to a story's last paragraph: CR LF or CR starts a new paragraph with the same
// formats, character 11 is a line break, TAB a tab, and LF alone also ends a paragraph.
void appendText(Story& story, const QString& text, const CharFormat& format)
{
    // Collects plain characters between control characters, so each stretch of text becomes one
    // run.
    QString pending;
    // Appends the pending text to the paragraph's last run when that run has exactly this format,
    // so repeated TypeText calls with one format grow one run; otherwise a new run starts.
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        Paragraph& p = story.lastParagraph();
        if (!p.inlines.empty()) {
            if (auto* run = std::get_if<Run>(&p.inlines.back()); run && run->format == format) {
                run->text += pending;
                pending.clear();
                return;
            }
        }
        p.inlines.push_back(Run{pending, format});
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Each CR, LF or CR LF pair closes the current text and starts a paragraph that copies the
        // last paragraph's format, with its mark merged with the typed format: "a\r\nb" gives two
        // paragraphs, not three.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            flush();
            // Skips the LF of a CR LF pair so the pair makes only one paragraph.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            const Paragraph& last = story.lastParagraph();
            CharFormat mark = last.mark;
            mark.merge(format);
            story.appendParagraph(last.format, mark);
        } else if (c == QChar(11)) {
            flush();
            story.lastParagraph().inlines.push_back(LineBreak{format});
        } else if (c == QLatin1Char('\t')) {
            flush();
            story.lastParagraph().inlines.push_back(Tab{format});
        } else {
            pending += c;
        }
    }
    flush();
    // The final paragraph's mark takes the format too, so a paragraph started later inherits it
    // even when the text ended with a break.
    story.lastParagraph().mark.merge(format);
}

// Applies a character format to a paragraph's mark and to each inline that has a format member;
// the requires check skips inline types without one at compile time.
void mergeIntoInlines(Paragraph& p, const CharFormat& format)
{
    p.mark.merge(format);
    for (Inline& item : p.inlines)
        std::visit(
            [&](auto& x) {
                if constexpr (requires { x.format.merge(format); })
                    x.format.merge(format);
            },
            item);
}

} // namespace

// ---- Range -------------------------------------------------------------------------------

void Range::setText(const QString& text)
{
    // Outside a cell the range is the insertion point, so setting its text types at the selection
    // and replaces nothing.
    if (!m_cell) {
        m_doc->Selection().TypeText(text);
        return;
    }
    // The first paragraph's format and mark are copied before the blocks are cleared, because the
    // reference points into those blocks; the cell's story must hold at least one block with a
    // paragraph.
    const Paragraph& first = *m_story->blocks.front().paragraph;
    const ParaFormat format = first.format;
    const CharFormat mark = first.mark;
    m_story->blocks.clear();
    m_story->appendParagraph(format, mark);
    appendText(*m_story, text, mark);
    m_doc->markChanged();
}

QString Range::Text() const
{
    QStringList lines;
    for (const Paragraph* p : m_story->paragraphs())
        lines << p->plainText();
    // Paragraphs are joined with CR, the separator setText splits on.
    return lines.join(QLatin1Char('\r'));
}

Font Range::Font()
{
    if (!m_cell)
        return m_doc->Selection().Font();
    // On a cell, changes go to every paragraph of the cell's story, and the current format is read
    // from the first paragraph's mark.
    return wp::Font(
        [this](const CharFormat& f) {
            m_story->forEachParagraph([&](Paragraph& p) { mergeIntoInlines(p, f); });
            m_doc->markChanged();
        },
        [this] { return m_story->blocks.front().paragraph->mark; });
}

ParagraphFormat Range::ParagraphFormat()
{
    if (!m_cell)
        return m_doc->Selection().ParagraphFormat();
    // On a cell, the paragraph format is merged into every paragraph of its story.
    return wp::ParagraphFormat([this](const ParaFormat& f) {
        m_story->forEachParagraph([&](Paragraph& p) { p.format.merge(f); });
        m_doc->markChanged();
    });
}

void Range::setCellsVerticalAlignment(int alignment)
{
    // Without a cell, the alignment goes to the cell the selection stands in if it is in a table;
    // otherwise nothing changes.
    if (m_cell)
        m_cell->verticalAlignment = alignment;
    else if (Table* t = m_doc->Selection().table())
        t->cells[std::size_t(m_doc->Selection().cellIndex())].verticalAlignment = alignment;
}

void Range::setShadingBackgroundPatternColor(long colour)
{
    const Colour c = Colour::fromLong(colour);
    CellModel* cell = m_cell;
    if (!cell)
        if (Table* t = m_doc->Selection().table())
            cell = &t->cells[std::size_t(m_doc->Selection().cellIndex())];
    // An automatic colour clears the shading rather than storing a colour.
    if (cell)
        cell->shading = c.automatic ? std::optional<Colour>() : std::optional<Colour>(c);
}

// ---- Cells and tables -----------------------------------------------------------------------

CellRef::CellRef(Document& doc, Table& table, int row, int col)
    : m_doc(&doc), m_table(&table), m_row(row), m_col(col), m_cell(&table.cell(row, col))
{
}

void CellRef::SetWidth(double points, int rulerStyle)
{
    // A cell without its own width counts as an equal share of the table width. With ruler style 2
    // the next cell gets the rest of the pair: two 200 pt cells, with the first set to 150, leave
    // 250 pt for the next, and never less than 1 pt.
    const double before = m_cell->width.value_or(m_table->totalWidth / m_table->cols);
    if (rulerStyle == 2 && m_col < m_table->cols) {
        CellModel& next = m_table->cell(m_row, m_col + 1);
        const double together = before + next.width.value_or(m_table->totalWidth / m_table->cols);
        next.width = std::max(together - points, 1.0);
    }
    m_cell->width = points;
}

void CellRef::Merge(const CellRef& last)
{
    if (last.m_row != m_row || last.m_col <= m_col)
        common::raise(common::errc::InvalidArgument, QStringLiteral("wp.Cell.Merge"), QStringLiteral("cells of one row, left to right"));
    double width = 0;
    // Sums the merged cells' widths. Each falls back to the width of the same column in row 1,
    // then to an equal share. Span 0 marks every covered cell, including this one until the span
    // is set below: columns 2 to 4 give span 3.
    for (int c = m_col; c <= last.m_col; ++c) {
        CellModel& cell = m_table->cell(m_row, c);
        width += cell.width.value_or(m_table->cell(1, c).width.value_or(m_table->totalWidth / m_table->cols));
        cell.span = 0;
    }
    m_cell->span = last.m_col - m_col + 1;
    m_cell->width = width;
}

void CellRef::Select()
{
    // Cells are stored row by row from (1,1), so the index is zero-based: row 2, column 3 of a
    // 4-column table gives 1 * 4 + 2 = 6.
    const int index = (m_row - 1) * m_table->cols + (m_col - 1);
    m_doc->Selection().moveTo(m_cell->story, m_table, index);
}

void TableRef::setBordersOutsideColor(long colour)
{
    // Only these four outer sides change.
    for (int side : {BorderTop, BorderLeft, BorderBottom, BorderRight})
        m_table->border(side).colour = Colour::fromLong(colour);
}

void TableRef::setBordersOutsideLineWidth(int width)
{
    for (int side : {BorderTop, BorderLeft, BorderBottom, BorderRight})
        m_table->border(side).lineWidth = width;
}

// ---- Selection -------------------------------------------------------------------------------

Selection::Selection(Document& doc) : m_doc(&doc), m_story(&doc.body()) {}

void Selection::moveTo(Story& story, Table* table, int cellIndex)
{
    // Moving replaces the pending character format, so formatting set before the move does not
    // follow the selection into the new story.
    m_story = &story;
    m_table = table;
    m_cellIndex = cellIndex;
    // The insertion point takes the format of the paragraph mark it stands before.
    m_format = story.lastParagraph().mark;
}

void Selection::TypeText(const QString& text)
{
    appendText(*m_story, text, m_format);
    m_doc->markChanged();
}

void Selection::TypeParagraph()
{
    // The new paragraph copies the last paragraph's format; its mark combines the old mark with
    // the pending format.
    const Paragraph& last = m_story->lastParagraph();
    CharFormat mark = last.mark;
    mark.merge(m_format);
    m_story->appendParagraph(last.format, mark);
    m_doc->markChanged();
}

void Selection::InsertBreak(int type)
{
    if (type != PageBreakType)
        common::raise(common::errc::InvalidArgument, QStringLiteral("wp.Selection.InsertBreak"),
                      QStringLiteral("Only page breaks are supported"));
    insertInline(PageBreak{});
}

Font Selection::Font()
{
    // Changes go both to the pending format and to the last paragraph's mark, so text typed later
    // and the final paragraph mark both take them.
    return wp::Font(
        [this](const CharFormat& f) {
            m_format.merge(f);
            m_story->lastParagraph().mark.merge(f);
        },
        [this] { return m_format; });
}

ParagraphFormat Selection::ParagraphFormat()
{
    // Only the story's last paragraph, the one being typed into, takes the format.
    return wp::ParagraphFormat([this](const ParaFormat& f) {
        m_story->lastParagraph().format.merge(f);
        m_doc->markChanged();
    });
}

void Selection::MoveRight(int unitType, int count)
{
    if (unitType != unit::Cell || !m_table)
        common::raise(common::errc::InvalidArgument, QStringLiteral("wp.Selection.MoveRight"),
                      QStringLiteral("The selection is not in a table"));
    // A move past the last cell stops at the last cell: from index 4 with count 3 in a 6-cell
    // table the selection lands on index 5.
    const int index = std::min(m_cellIndex + count, int(m_table->cells.size()) - 1);
    moveTo(m_table->cells[std::size_t(index)].story, m_table, index);
}

void Selection::EndKey(int unitType)
{
    if (unitType != unit::Story)
        common::raise(common::errc::InvalidArgument, QStringLiteral("wp.Selection.EndKey"),
                      QStringLiteral("Only the end of the story is supported"));
    Story* root = &m_doc->body();
    // The seek state picks the header or footer, falling back to the body when the document has
    // none.
    if (m_seek == view::SeekCurrentPageHeader && m_doc->header())
        root = m_doc->header();
    else if (m_seek == view::SeekCurrentPageFooter && m_doc->footer())
        root = m_doc->footer();
    moveTo(*root, nullptr, 0);
}

TableRef Selection::addTable(const wp::Range& at, int rows, int cols, int behaviour, int autoFit)
{
    return m_doc->addTable(at, rows, cols, behaviour, autoFit);
}

double Selection::availableWidth() const
{
    // Outside a table the page's text width is available; in a cell it is the cell width less both
    // margins, never under 10 pt: a 100 pt cell gives about 100 - 2 * 5.39 = 89.2 pt.
    if (!m_table)
        return m_doc->m_pageSetup.textWidth();
    const CellModel& cell = m_table->cells[std::size_t(m_cellIndex)];
    const double width = cell.width.value_or(m_table->totalWidth / m_table->cols);
    return std::max(width - 2 * CellMarginPoints, 10.0);
}

void Selection::insertInline(Inline item)
{
    m_story->lastParagraph().inlines.push_back(std::move(item));
    m_doc->markChanged();
}

void Selection::insertPicture(Media media, double widthPoints, double heightPoints)
{
    const double room = availableWidth();
    // Only shrinks to the room, keeping the aspect ratio; smaller pictures keep their size.
    if (widthPoints > room) {
        heightPoints *= room / widthPoints;
        widthPoints = room;
    }
    Picture picture;
    picture.media = m_doc->addMedia(std::move(media));
    // Sizes are stored in EMUs, 12700 to a point: 72 pt gives 914400.
    picture.cx = std::llround(widthPoints * 12700.0);
    picture.cy = std::llround(heightPoints * 12700.0);
    // Each picture takes the document's next drawing id.
    picture.docPrId = m_doc->nextDocPrId();
    insertInline(picture);
}

void Selection::addPicture(const QString& fileName, double maxHeightPoints)
{
    LoadedPicture loaded = loadPictureFile(fileName, availableWidth());
    // The loader already fitted the width; the height limit only shrinks further, keeping the
    // ratio: 400 x 600 pt with a limit of 300 becomes 200 x 300 pt.
    if (maxHeightPoints > 0 && loaded.heightPoints > maxHeightPoints) {
        loaded.widthPoints *= maxHeightPoints / loaded.heightPoints;
        loaded.heightPoints = maxHeightPoints;
    }
    insertPicture(std::move(loaded.media), loaded.widthPoints, loaded.heightPoints);
}

void Selection::addPicture(const QImage& image, double widthPoints, double heightPoints)
{
    insertPicture(pictureFromImage(image), widthPoints, heightPoints);
}

void Selection::addHorizontalLine(const QString& fileName)
{
    LoadedPicture loaded = loadPictureFile(fileName, availableWidth());
    // The width is stretched to the full room while the height stays as loaded, so the aspect
    // ratio is not kept.
    insertPicture(std::move(loaded.media), availableWidth(), loaded.heightPoints);
}

void Selection::addField(const wp::Range& at, int type)
{
    (void)at; // fields go to the insertion point, which every caller's range is
    QString cached;
    // Page and page count are cached as 1; the date is today's, in the document language's short
    // format; any other type is refused.
    switch (type) {
    case field::Page:
    case field::NumPages:
        cached = QStringLiteral("1");
        break;
    case field::Date:
        cached = m_doc->language().toString(QDate::currentDate(), QLocale::ShortFormat);
        break;
    default:
        common::raise(common::errc::InvalidArgument, QStringLiteral("wp.Fields.Add"),
                      QStringLiteral("Unsupported field type %1").arg(type));
    }
    insertInline(Field{type, cached, m_format});
}

} // namespace wp
