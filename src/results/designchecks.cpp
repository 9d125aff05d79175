/*
 * Judges a design's checks from a Judgement and turns them into the text the results line and
 * reports print. The comparison helpers read the comparisons of one titled check and reduce them
 * to a Verdict or a bool. DesignCheckTable builds, once, a row for the required entries followed
 * by one row per CheckTable entry, with stress rows marked `unmade`. FailedCheckNames and
 * ChecksLine walk that table with the same skip rules, and ChecksLine puts the missing-entries
 * part and the no-load note ahead of the ＯＵＴ names. BreakChecksLine then splits the finished line
 * into pieces that fit a width, measured in columns by TextColumns or by any measure the caller
 * passes.
 */
#include "results/designchecks.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/anchorload.h"
#include "calc/calcfield.h"
#include "calc/conditions.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/numtext.h"
#include "steps/designload.h"

namespace talvo {

Verdict ComparisonVerdict(const Judgement& judged, std::string_view title, std::size_t index) {
    // The comparisons are rebuilt from the design on every call, so a verdict always reflects the
    // design as it is now.
    const std::vector<Compared> comparisons = ComparisonsOf(*judged.design, title);
    // An index past the last comparison, or a check with no comparisons at all, reads as not made
    // rather than failed.
    if (index >= comparisons.size()) return Verdict::NotMade;
    return Compare(comparisons[index], judged.notGiven);
}

Verdict ShownComparisonVerdict(const Judgement& judged, std::string_view title, std::size_t index) {
    const Verdict v = ComparisonVerdict(judged, title, index);
    // A NotMade verdict is promoted to Fails only when the check exists, the design makes it, and
    // it rests on no entry not given. Otherwise it stays NotMade, so the line names the entry
    // instead.
    if (v != Verdict::NotMade) return v;
    const CheckedFrom* check = CheckTitled(title);
    if (!check || !check->made(*judged.design) || judged.CheckNotMade(title)) return v;
    return Verdict::Fails;
}

namespace {

bool ComparisonHolds(const Judgement& judged, std::string_view title, std::size_t index) {
    return ComparisonVerdict(judged, title, index) == Verdict::Holds;
}

}  // namespace

bool TendonTensileHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionTendon, 0);
}

bool TendonYieldHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionTendon, 1);
}

bool RockShearHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionRockSteel, 0);
}

bool RockTensileHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionRockSteel, 1);
}

AnchorageVerdict JudgeAnchorage(const Judgement& judged) {
    const DesignData& d = *judged.design;
    // Work type decides which anchorage check is read: the rock-bolt one, or the ground-anchor one
    // for every other design.
    const char* title = RockBolts(d) ? kSectionRockLength : kSectionAnchorLength;
    AnchorageVerdict v;
    const CheckedFrom* check = CheckTitled(title);
    if (!check) return v;
    // Judged whether the design prints it or not, as the pages ask.
    const Verdict verdict = JudgeCheck(d, *check, judged.notGiven);
    v.holds = verdict == Verdict::Holds;
    // notGiven is set only for a check that was not made because an entry is missing or out of
    // range. A check not made for another reason leaves both flags false.
    v.notGiven = verdict == Verdict::NotMade && judged.CheckNotMade(title);
    if (verdict != Verdict::Fails) return v;
    // Only failed comparisons compete for governing, and the largest limit wins by numeric value.
    // For example, failing limits "3.5" and "4.2" leave "4.2", kept as its text.
    for (const Compared& c : ComparisonsOf(d, title)) {
        if (Compare(c, judged.notGiven) != Verdict::Fails) continue;
        if (v.governing.empty() || NumVal(*c.limit) > NumVal(v.governing)) v.governing = *c.limit;
    }
    return v;
}

bool BearingHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionBearing, 0);
}

bool PlateThickEnough(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionPlate, 0);
}

bool AnchorBarHolds(const Judgement& judged) {
    return ComparisonHolds(judged, kSectionAnchorBar, 0);
}

bool ResultSetNotWorkedOut(const Judgement& judged, int set) {
    // Only set 0 (vertical) and set 1 (horizontal) exist. Any other index reports worked out.
    if (set != 0 && set != 1) return false;
    const DesignData& d = *judged.design;
    // In single-set mode the vertical set is not shown, so it is never reported as not worked out.
    if (set == 0 && SingleSetMode(d)) return false;
    if (d.WorkType < 0 || d.WorkType > 4) return false;
    // A Mmax or Smax holding no number marks the set not worked out, whatever the rows say.
    if (!HoldsNumber(SetMmax(d, set)) || !HoldsNumber(SetSmax(d, set))) return true;
    return judged.SetValueNotWorkedOut(set, SetValue::Rows);
}

namespace {

bool Always(const Judgement&) {
    return true;
}
bool EntriesGiven(const Judgement& judged) {
    return judged.EntriesGiven();
}

// The rows of the check table seen by the line: printed while the design
// makes the check, holding while the table's verdict does.
template <std::size_t Row>
const CheckedFrom& RowOf() {
    return CheckTable()[Row];
}
template <std::size_t Row>
bool RowMade(const Judgement& judged) {
    return RowOf<Row>().made(*judged.design);
}
template <std::size_t Row>
bool RowHolds(const Judgement& judged) {
    return JudgeCheck(*judged.design, RowOf<Row>(), judged.notGiven) == Verdict::Holds;
}
// A stress check that could not be made stands on the line only while every
// entry is given: with one missing or out of range its forces wait for it,
// and the line names the entry instead.
template <std::size_t Row>
bool StressRowHolds(const Judgement& judged) {
    // While any required entry is missing or out of range, the stress row counts as holding. The
    // entries row is then what the line names.
    return RowHolds<Row>(judged) || !judged.EntriesGiven();
}

template <std::size_t... Rows>
std::vector<DesignCheck> TableRows(std::index_sequence<Rows...>) {
    // The required-entries row comes first with `entries` set and is printed for every design, so
    // MissingEntriesLine stands ahead of the checks.
    std::vector<DesignCheck> rows = {{kMissingEntriesTitle, Always, EntriesGiven, true}};
    const auto stress = [](std::string_view title) {
        return title == kSectionStressTate || title == kSectionStressShared ||
               title == kSectionStressYoko;
    };
    (rows.push_back(
         stress(RowOf<Rows>().title)
             ? DesignCheck{RowOf<Rows>().title, RowMade<Rows>, StressRowHolds<Rows>, false, true}
             : DesignCheck{RowOf<Rows>().title, RowMade<Rows>, RowHolds<Rows>}),
     ...);
    return rows;
}

void Join(std::string& line, const std::string& name) {
    if (!line.empty()) line += "、";
    line += name;
}

}  // namespace

const std::vector<DesignCheck>& DesignCheckTable() {
    // Every row of the one table of checks, after the required entries.
    static const std::vector<DesignCheck> table =
        TableRows(std::make_index_sequence<kCheckCount>());
    return table;
}

bool CheckRestsOnEntryNotGiven(const Judgement& judged, const DesignCheck& check) {
    return !check.entries && judged.CheckNotMade(check.title);
}

std::vector<std::string> FailedCheckNames(const Judgement& judged) {
    std::vector<std::string> names;
    for (const DesignCheck& c : DesignCheckTable()) {
        // Skips the entries row, checks the design does not print, checks that hold, and checks
        // resting on an entry not given. The same four filters as ChecksLine, so the question and
        // the line agree.
        if (c.entries || !c.printed(judged) || c.holds(judged) ||
            CheckRestsOnEntryNotGiven(judged, c))
            continue;
        names.push_back(c.title);
    }
    return names;
}

std::string MissingEntriesLine(const Judgement& judged) {
    std::string line;
    auto part = [&line](const char* title, const std::vector<std::string>& names) {
        if (names.empty()) return;
        std::string joined;
        for (const std::string& name : names) Join(joined, name);
        // Parts are separated by a full-width blank, and names within a part by "、" (Join).
        line += (line.empty() ? "" : "　") + std::string(title) + "：" + joined;
    };
    part(kMissingEntriesTitle, judged.missing);
    part(kOutOfRangeEntriesTitle, judged.outOfRange);
    return line;
}

std::string NoDesignLoadNote(const Judgement& judged, NoLoadNoteForm form) {
    const DesignData& d = *judged.design;
    // The note appears only for an anchored design whose Pt is computed, in a restraint mode that
    // tightens or holds, whose term gives no load, and whose Pt does not rest on an entry not
    // given.
    if (!AnchoredFrame(d) || PtEntered(d) || !(RestraintTightens(d) || RestraintHolds(d)) ||
        RestraintGivesLoad(d) || judged.NotWorkedOut(d.PtCalc)) {
        return std::string();
    }
    const std::string beta =
        calcfield::Fixed(NumVal(d.SlipAngle) + NumVal(d.InstallAngle), "0.00") + "°";
    const std::string effect = RestraintModeCaption(d.RestraintMode);
    if (form == NoLoadNoteForm::Line)
        return "算出不可：設計荷重（β＝" + beta + "・" + effect + "）";
    const DesignLoadKind kind =
        RockBolts(d) ? DesignLoadKind::RockBolt : DesignLoadKind::GroundAnchor;
    return "β＝θ＋α＝" + beta + " では抑止効果（" + effect + "）の項 " +
           RestraintTermCaption(d, kind) +
           " が 0 以下のため、設計荷重を算出できません。角度または抑止効果を見直してください。";
}

namespace {

std::string ChecksLine(const Judgement& judged, bool unmadeOnly) {
    std::string out;
    for (const DesignCheck& c : DesignCheckTable()) {
        // With unmadeOnly, rows not marked `unmade` are skipped. This leaves only the stress
        // checks that could not be made.
        if (c.entries || (unmadeOnly && !c.unmade) || !c.printed(judged) || c.holds(judged) ||
            CheckRestsOnEntryNotGiven(judged, c))
            continue;
        Join(out, c.title);
    }
    std::string line = MissingEntriesLine(judged);
    const std::string noLoad = NoDesignLoadNote(judged, NoLoadNoteForm::Line);
    // Order on the line: the missing entries, then the no-load note, then ＯＵＴ and the failed
    // names.
    if (!noLoad.empty()) line += (line.empty() ? "" : "　") + noLoad;
    if (!out.empty()) line += (line.empty() ? "" : "　") + std::string("ＯＵＴ：") + out;
    return line;
}

}  // namespace

std::string FailedChecksLine(const Judgement& judged) {
    return ChecksLine(judged, false);
}

std::string FullReportChecksLine(const Judgement& judged) {
    return ChecksLine(judged, true);
}

std::vector<std::string> BreakChecksLine(const std::string& line, double width,
                                         const std::function<double(const std::string&)>& measure) {
    static constexpr std::string_view kComma = "、";
    static constexpr std::string_view kBlank = "　";
    // The names with what follows each: a piece may end after any of them.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.size();
        for (std::string_view mark : {kComma, kBlank}) {
            const std::size_t at = line.find(mark, start);
            if (at != std::string::npos) end = std::min(end, at + mark.size());
        }
        names.push_back(line.substr(start, end - start));
        start = end;
    }
    std::vector<std::string> pieces;
    for (const std::string& name : names) {
        // Greedy packing: a name joins the last piece while the joined text still fits, and
        // otherwise starts a new piece. The first name always starts a piece, so an oversized name
        // stands alone.
        if (!pieces.empty() && measure(pieces.back() + name) <= width) {
            pieces.back() += name;
        } else {
            pieces.push_back(name);
        }
    }
    return pieces;
}

int TextColumns(std::string_view text) {
    int columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The byte length of a UTF-8 character is taken from its lead byte.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The half-width forms U+FF61 to U+FFBF (katakana and hangul):
        // EF BD A1 to EF BE BF.
        const bool halfKana = length == 3 && lead == 0xEF && i + 2 < text.size() &&
                              ((static_cast<unsigned char>(text[i + 1]) == 0xBD &&
                                static_cast<unsigned char>(text[i + 2]) >= 0xA1) ||
                               static_cast<unsigned char>(text[i + 1]) == 0xBE);
        // For example, "A、" counts 1 + 2 = 3 columns, and half-width "ｱ" (EF BD B1) counts 1.
        columns += length == 1 || halfKana ? 1 : 2;
        i += length;
    }
    return columns;
}

std::vector<std::string> BreakChecksLine(const std::string& line, int columns) {
    // Width is counted in columns, measured by TextColumns on each candidate piece.
    return BreakChecksLine(line, columns,
                           [](const std::string& piece) { return TextColumns(piece); });
}

}  // namespace talvo
