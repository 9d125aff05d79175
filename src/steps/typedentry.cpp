#include "steps/typedentry.h"

#include "calc/conditions.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "steps/framelayout.h"
#include "steps/gradient.h"
#include "steps/loadconditions.h"
#include "steps/section.h"

namespace talvo {

namespace {

// The three section fields of one beam direction (0 vertical, 1 horizontal).
SectionTexts SectionOf(const DesignData& d, int direction) {
    return direction == 0 ? SectionTexts{d.SectionBy, d.SectionHy, d.SectionDy}
                          : SectionTexts{d.SectionBx, d.SectionHx, d.SectionDx};
}

// The same section field of the other direction, or null for a field that is
// none of the six.
std::string* OtherDirection(DesignData& d, const std::string& field) {
    std::string* const pairs[3][2] = {
        {&d.SectionBy, &d.SectionBx}, {&d.SectionHy, &d.SectionHx}, {&d.SectionDy, &d.SectionDx}};
    for (auto& pair : pairs) {
        if (&field == pair[0]) return pair[1];
        if (&field == pair[1]) return pair[0];
    }
    return nullptr;
}

// The other form of the friction out of the typed one; none out of a text
// that holds no number.
std::string OtherFriction(const std::string& typed, std::string (*derive)(const std::string&)) {
    return HoldsNumber(typed) ? derive(typed) : std::string();
}

}  // namespace

void EntryTyped(DesignData& d, std::string& field, const std::string& text) {
    if (&field != &text && field != text) field = text;
    if (&field == &d.SpanCountY && !SpansDown(d)) d.SpanY.clear();
    if (&field == &d.AnchorCountY && SingleAnchor(d.AnchorCountY)) d.PitchY.clear();
    if (&field == &d.FrictionAngle) d.TanPhi = OtherFriction(d.FrictionAngle, TanPhiOfAngle);
    if (&field == &d.TanPhi) d.FrictionAngle = OtherFriction(d.TanPhi, FrictionAngleOfTan);
    // The gradient typed in the form in force gives the other form afresh
    // (a switch of the form alone gives nothing: WorkedSlopeRatio).
    if (&field == &d.SlopeN && SlopeByRatio(d))
        d.SlopeAngle = HoldsNumber(d.SlopeN) ? SlopeAngleOfRatio(d.SlopeN, Pi) : std::string();
    if (&field == &d.SlopeAngle && !SlopeByRatio(d))
        d.SlopeN = HoldsNumber(d.SlopeAngle) ? SlopeRatioOfAngle(d.SlopeAngle, Pi) : std::string();
    if (SectionShared(d))
        if (std::string* other = OtherDirection(d, field)) *other = field;
}

void EntryTyped(DesignData& d, std::int16_t& choice, std::int16_t value) {
    if (&choice == &d.SameSection) {
        if (ChoiceEmptiesEntries(d, choice, value)) {
            for (std::string* f : {&d.SectionBy, &d.SectionHy, &d.SectionDy, &d.SectionBx,
                                   &d.SectionHx, &d.SectionDx})
                f->clear();
        }
        if (value == 0) d.KekkaTab = 0;
    }
    if (&choice == &d.SlopeInputMode && (value == 0 || value == 1)) {
        // Worked out under the mode in force, before it changes: the form
        // that was derived takes the value the entry gave it (and keeps its
        // text while it holds that value); the entry in force stays as it is.
        if (value == 1)
            d.SlopeN = WorkedSlopeRatio(d);
        else
            d.SlopeAngle = WorkedSlopeAngle(d);
    }
    choice = value;
}

bool ChoiceEmptiesEntries(const DesignData& d, const std::int16_t& choice, std::int16_t value) {
    return &choice == &d.SameSection && value != 0 &&
           SectionsDiffer(SectionOf(d, 0), SectionOf(d, 1));
}

}  // namespace talvo
