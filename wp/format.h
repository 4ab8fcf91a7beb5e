/*
 * Neither class stores a format. The callbacks given at construction are their only link to the
 * text, so what those callbacks capture decides what each call changes and what current() reports.
 */
#pragma once
// The Font and ParagraphFormat objects of a selection or range: each setter hands a format with
// only that property set to whatever the object belongs to.
#include "wp/model.h"
#include <functional>

namespace wp {

class Font {
public:
    using Apply = std::function<void(const CharFormat&)>;
    using Read = std::function<CharFormat()>;
    Font(Apply apply, Read read) : m_apply(std::move(apply)), m_read(std::move(read)) {}

    void setName(const QString& name) { CharFormat f; f.name = name; m_apply(f); }
    void setSize(double points) { CharFormat f; f.size = points; m_apply(f); }
    // False is still a set value: the optional holds it, and CharFormat::merge copies any present
    // property, so setBold(false) turns bold off rather than being ignored.
    void setBold(bool on) { CharFormat f; f.bold = on; m_apply(f); }
    void setUnderline(bool on) { CharFormat f; f.underline = on; m_apply(f); }
    // Colour::fromLong gives automatic colour for ColorAutomatic or any value with bits in
    // 0xFF000000; otherwise 0x0000FF becomes red 255.
    void setColor(long colour) { CharFormat f; f.colour = Colour::fromLong(colour); m_apply(f); }
    // The format in effect (properties never set are absent).
    CharFormat current() const { return m_read(); }

private:
    Apply m_apply;
    Read m_read;
};

class ParagraphFormat {
public:
    using Apply = std::function<void(const ParaFormat&)>;
    explicit ParagraphFormat(Apply apply) : m_apply(std::move(apply)) {}

    void setAlignment(int alignment) { ParaFormat f; f.alignment = alignment; m_apply(f); }
    void setSpaceBefore(double points) { ParaFormat f; f.spaceBefore = points; m_apply(f); }
    void setSpaceAfter(double points) { ParaFormat f; f.spaceAfter = points; m_apply(f); }
    void setSpaceBeforeAuto(bool on) { ParaFormat f; f.spaceBeforeAuto = on; m_apply(f); }
    void setSpaceAfterAuto(bool on) { ParaFormat f; f.spaceAfterAuto = on; m_apply(f); }
    void setLineSpacingRule(int rule) { ParaFormat f; f.lineSpacingRule = rule; m_apply(f); }
    void setLeftIndent(double points) { ParaFormat f; f.leftIndent = points; m_apply(f); }
    void setRightIndent(double points) { ParaFormat f; f.rightIndent = points; m_apply(f); }
    void setFirstLineIndent(double points) { ParaFormat f; f.firstLineIndent = points; m_apply(f); }
    // A one-stop list: ParaFormat::merge adds a stop not already present and re-sorts, so stops
    // accumulate instead of replacing earlier ones.
    void addLeftTabStop(double points) { ParaFormat f; f.leftTabStops = {points}; m_apply(f); }

private:
    Apply m_apply;
};

} // namespace wp
