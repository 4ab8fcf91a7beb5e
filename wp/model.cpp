/*
 * Converts automation colours to hex and merges formats so that any property the overlay holds
 * wins. It renders paragraphs as plain text and keeps the story's block list, which starts with
 * one paragraph and is walked recursively through table cells. Cell and border lookups check their
 * 1-based or negative indices and raise 5941 when out of range.
 */
#include "wp/model.h"
#include "common/error.h"
#include <algorithm>

namespace wp {

Colour Colour::fromLong(long value)
{
    // Channels sit as 0x00BBGGRR, so 0x00336699 gives red 0x99, green 0x66, blue 0x33; any bit in
    // the top byte, ColorAutomatic included, means automatic.
    if (value == ColorAutomatic || (value & 0xFF000000L) != 0)
        return {};
    return {false, int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}

QString Colour::hex() const
{
    if (automatic)
        return QStringLiteral("auto");
    // Each channel is padded to two hex digits: red 10, green 0, blue 255 gives "0A00FF".
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void CharFormat::merge(const CharFormat& over)
{
    // Presence, not value, decides: a property set to false or zero still overrides.
    if (over.name) name = over.name;
    if (over.size) size = over.size;
    if (over.bold) bold = over.bold;
    if (over.underline) underline = over.underline;
    if (over.colour) colour = over.colour;
}

void ParaFormat::merge(const ParaFormat& over)
{
    if (over.alignment) alignment = over.alignment;
    if (over.spaceBefore) spaceBefore = over.spaceBefore;
    if (over.spaceAfter) spaceAfter = over.spaceAfter;
    if (over.spaceBeforeAuto) spaceBeforeAuto = over.spaceBeforeAuto;
    if (over.spaceAfterAuto) spaceAfterAuto = over.spaceAfterAuto;
    if (over.lineSpacingRule) lineSpacingRule = over.lineSpacingRule;
    if (over.leftIndent) leftIndent = over.leftIndent;
    if (over.rightIndent) rightIndent = over.rightIndent;
    if (over.firstLineIndent) firstLineIndent = over.firstLineIndent;
    // Tab stops are a union, not a replacement: {36, 72} merged with {54, 36} gives {36, 54, 72};
    // duplicates are found by exact equality.
    for (double stop : over.leftTabStops)
        if (std::find(leftTabStops.begin(), leftTabStops.end(), stop) == leftTabStops.end())
            leftTabStops.push_back(stop);
    std::sort(leftTabStops.begin(), leftTabStops.end());
}

QString Paragraph::plainText() const
{
    QString text;
    for (const Inline& item : inlines) {
        // The final else covers Field, the only one of the six alternatives left.
        if (const auto* run = std::get_if<Run>(&item))
            text += run->text;
        else if (std::holds_alternative<Tab>(item))
            text += QLatin1Char('\t');
        else if (std::holds_alternative<LineBreak>(item))
            text += QChar(11);
        else if (std::holds_alternative<PageBreak>(item))
            text += QChar(12);
        else if (std::holds_alternative<Picture>(item))
            text += QStringLiteral("[picture]");
        else
            text += QStringLiteral("[field]");
    }
    return text;
}

Story::Story()
{
    // The initial empty paragraph keeps blocks non-empty, which lastParagraph relies on when it
    // dereferences blocks.back().
    appendParagraph({}, {});
}

Paragraph& Story::lastParagraph()
{
    return *blocks.back().paragraph;
}

const Paragraph& Story::lastParagraph() const
{
    return *blocks.back().paragraph;
}

Paragraph& Story::appendParagraph(const ParaFormat& format, const CharFormat& mark)
{
    Block block;
    block.paragraph = std::make_unique<Paragraph>();
    block.paragraph->format = format;
    block.paragraph->mark = mark;
    blocks.push_back(std::move(block));
    // The paragraph lives in its own heap allocation, so the returned reference survives later
    // push_backs that move the blocks vector.
    return *blocks.back().paragraph;
}

void Story::forEachParagraph(const std::function<void(Paragraph&)>& visit)
{
    for (Block& block : blocks) {
        // A block without a paragraph is taken to hold a table; its cells are visited in row-major
        // order, each cell's story in turn.
        if (block.paragraph)
            visit(*block.paragraph);
        else
            for (CellModel& cell : block.table->cells)
                cell.story.forEachParagraph(visit);
    }
}

std::vector<const Paragraph*> Story::paragraphs() const
{
    std::vector<const Paragraph*> result;
    for (const Block& block : blocks)
        if (block.paragraph)
            result.push_back(block.paragraph.get());
    return result;
}

std::vector<const Table*> Story::tables() const
{
    std::vector<const Table*> result;
    for (const Block& block : blocks)
        if (block.table)
            result.push_back(block.table.get());
    return result;
}

CellModel& Table::cell(int row, int col)
{
    if (row < 1 || row > rows || col < 1 || col > cols)
        common::raise(5941, QStringLiteral("wp.Table.Cell"), QStringLiteral("The requested member of the collection does not exist."));
    // Row-major: in a 4-column table, row 2 column 3 is index 7.
    return cells[std::size_t((row - 1) * cols + (col - 1))];
}

const CellModel& Table::cell(int row, int col) const
{
    return const_cast<Table*>(this)->cell(row, col);
}

Border& Table::border(int side)
{
    if (side > -1 || side < -8)
        common::raise(5941, QStringLiteral("wp.Borders.Item"), QStringLiteral("The requested member of the collection does not exist."));
    // Side -1 maps to index 0 and -8 to index 7.
    return borders[std::size_t(-side - 1)];
}

const Border& Table::border(int side) const
{
    return const_cast<Table*>(this)->border(side);
}

} // namespace wp
