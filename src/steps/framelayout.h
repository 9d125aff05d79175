// The rules of the frame's shape and of the bolts or anchors on its grid: the
// spans step of the frame-only work types and the layout step of the
// anchored ones share the frame totals and the test for a missing vertical
// beam; the layout step adds the grid rule and its consistency marks.
//
// Direction 0 is the vertical frame (spans y, overhangs c above and d below),
// direction 1 the horizontal frame (spans x, overhangs a left and b right).
#pragma once

#include <array>
#include <string>

#include "calc/conditions.h"
#include "shell/design.h"

namespace talvo {

// ---- The frame ----

// A frame total n·span + end1 + end2 in its one text form ("0.000").
std::string FrameTotal(const std::string& count, const std::string& span, const std::string& end1,
                       const std::string& end2);

// No vertical beam at all: no vertical span, both vertical overhangs entered
// and a vertical total of 0. The steps then let the engineer go nowhere.
bool NoVerticalBeam(const DesignData& d);

// ---- Bolts or anchors on the grid of the frame ----

// n spans give n + 1 anchors: AnchorCountOfSpans.
// m anchors give m - 1 spans: vertical (direction 0) in two integer places
// (" 4"), horizontal in three ("  4"); a count not entered gives none.
std::string SpanCountOfAnchors(const std::string& anchorCount, int direction);
// A single anchor down the slope has no pitch (SingleAnchor).

// The marks of a frame value and its anchor value that do not fit together.
// Each needs both values entered.
// More anchors than the grid has points: more than spans + 1.
bool TooManyAnchors(const std::string& spanCount, const std::string& anchorCount);
// A pitch that is no whole multiple of the span, both taken in whole
// millimetres (halves to the even neighbour). A span of 0 mm (only a file
// holds one) has no multiple.
bool PitchOffSpan(const std::string& span, const std::string& pitch);
// An anchor overhang shorter than the frame's overhang on that side.
bool AnchorOverhangShort(const std::string& frameOverhang, const std::string& anchorOverhang);

// One direction of the layout as its boxes show it.
struct LayoutDirection {
    std::string spanCount, span, overhang1, overhang2;                 // the frame
    std::string anchorCount, pitch, anchorOverhang1, anchorOverhang2;  // the anchors
};
// "全格子点に配置", an anchor on every grid point of the frame: the anchor
// count is spans + 1 (tested only when both are given), the pitch equals
// the span and each anchor overhang the frame's (SameValue: a text without a
// number equals no number).
bool FollowsGridRule(const LayoutDirection& dir);

// Under the grid rule the anchor values follow the frame: the counts by
// n + 1 (AnchorCountOfSpans), the lengths by the number the frame field
// holds, in their box's form (a frame length that holds no number gives
// none: the anchor length is then emptied, or kept where it holds no number
// either), and no vertical pitch for a single anchor down the slope. These are
// no entries of their own then: the frame entries they follow are. While a
// span count is not given its anchor count is not worked out (""), and the
// vertical pitch, which hangs on that count, keeps what the design holds.
struct GridFollower {
    std::string DesignData::*field;
    std::string value;
};
std::array<GridFollower, 8> GridRuleValues(const DesignData& d);

// Stores the values of GridRuleValues where they are another value than the
// one held (SameValue), raising DataChanged, RecalcLoad and RecalcForce;
// a value that already follows keeps its text. Returns whether anything
// changed. The results chain runs it on every road while the grid rule is
// chosen (WorkOutFollowingValues), so the layout step calls that after an
// entry rather than storing the anchors itself.
bool ApplyGridRule(DesignData& d);

// The other way round: under the grid rule an anchor value the engineer
// types leads, and its frame value follows it, m anchors giving m - 1 spans
// (SpanCountOfAnchors: two integer places down the slope, three across) and
// a length copied as the anchor field holds it. The frame field that follows
// the anchor field `anchor` and its value; a field that is no anchor value
// of the layout gives no field (nullptr).
GridFollower FrameValueOfAnchor(const DesignData& d, std::string DesignData::*anchor);

// Stores FrameValueOfAnchor where it is another value than the frame field
// holds (SameValue), raising what an entry of the frame raises (DataChanged,
// RecalcLoad, RecalcForce, RecalcAnchorBar): the frame did change. Returns
// whether it did. The anchors then follow the frame again by ApplyGridRule
// and give back what was typed.
bool FollowAnchorValue(DesignData& d, std::string DesignData::*anchor);

// The frame totals as the results chain works them out and stores them: the
// stored text while it holds the value FrameTotal gives its direction
// (L_y = n_y·y + c + d, L_x = n_x·x + a + b), else that total; none while a part it reads is not
// given (HoldsNumber: the count, both overhangs, and the span unless the count is 0). The steps
// show these, and the chain stores them, so a stored total that no longer fits its spans never
// reaches a calculation.
std::string WorkedTotal(const std::string& stored, const std::string& count,
                        const std::string& span, const std::string& end1, const std::string& end2);
std::string WorkedTotalY(const DesignData& d);
std::string WorkedTotalX(const DesignData& d);

}  // namespace talvo
