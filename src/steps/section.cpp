/*
 * Turns an item of the standard-section list into its three box texts and judges the cross-section
 * entries: whether the two beam directions differ, and which red marks an accepted h or d raises.
 * Every test reads the texts through NumVal and treats a text that holds no number as not given.
 */
#include "steps/section.h"

#include "shell/numtext.h"

namespace talvo {

namespace {

// Up to `count` characters from `pos`; nothing past the end.
std::string Part(std::string_view s, std::size_t pos, std::size_t count) {
    return pos < s.size() ? std::string(s.substr(pos, count)) : std::string();
}

}  // namespace

SectionTexts StandardSectionSizes(std::string_view item) {
    // From "150*150  d= 75" this gives " 150", " 150" and "  75", since the depth characters keep
    // their own leading blank.
    return {" " + Part(item, 0, 3), " " + Part(item, 4, 3), " " + Part(item, 11, 3)};
}

bool SectionsDiffer(const SectionTexts& a, const SectionTexts& b) {
    return NumVal(a.width) != NumVal(b.width) || NumVal(a.height) != NumVal(b.height) ||
           NumVal(a.depth) != NumVal(b.depth);
}

bool DepthReachesHeight(const SectionTexts& s) {
    return HoldsNumber(s.height) && HoldsNumber(s.depth) && NumVal(s.depth) >= NumVal(s.height);
}

DepthMarks MarksAfterHeight(const SectionTexts& entered, const SectionTexts& other) {
    const double h = NumVal(entered.height);
    return {DepthReachesHeight(entered),
            HoldsNumber(other.depth) && HoldsNumber(other.height) && h <= NumVal(other.depth)};
}

DepthMarks MarksAfterDepth(int direction, const SectionTexts& entered, const SectionTexts& other) {
    const double d = NumVal(entered.depth);
    DepthMarks marks;
    marks.entered = HoldsNumber(entered.height) && d >= NumVal(entered.height);
    marks.other = HoldsNumber(other.height) && d >= NumVal(other.height);
    if (direction == 1) marks.other = marks.other && HoldsNumber(other.depth);
    return marks;
}

}  // namespace talvo
