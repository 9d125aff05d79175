#include "companion/checks.h"

#include <algorithm>
#include <cmath>

#include "calc/rebar.h"
#include "companion/study.h"
#include "shell/message.h"
#include "shell/numtext.h"
#include "shell/tables.h"
#include "standards/catalogues.h"
#include "steps/gradient.h"

namespace talvo::companion {

void ClearResultCell(int col, int row);  // study.cpp

std::string FormatKeta(const std::string& text, int places, int decimals) {
    if (!HoldsNumber(text)) return {};
    const double value = NumVal(text);
    const std::string s = NumStr(value);
    const auto dot = s.rfind('.');
    const int w = static_cast<int>(dot == std::string::npos ? s.size() : dot);
    std::string pattern;
    for (int i = 1; i <= places - 1; ++i) pattern += (i <= places - w) ? ' ' : '#';
    pattern += '0';
    if (decimals > 0) pattern += '.' + std::string(static_cast<std::size_t>(decimals), '0');
    return FormatPattern(value, pattern);
}

void ClearKekka(int which) {
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 4; ++i) {
            for (int p = 0; p < 2; ++p) {
                if (which != 2 && which != p) continue;
                KekkaL[p + 2 * s][i].clear();
                KekkaH[p + 2 * s][i].clear();
                ClearResultCell(2 * p + 1, i + 1);
                ClearResultCell(2 * p + 2, i + 1);
            }
        }
    }
}

namespace {

// The number an entry holds, as half-width text ("24.5" for "２４．５"), by
// the program's one reading of a number text: blanks at the ends skipped, an
// optional minus, digits with at most one point and at least one digit,
// nothing else. False when the text holds no number.
bool ReadEntry(const std::string& typed, std::string& clean) {
    return NumberText(typed, clean);
}

}  // namespace

std::int16_t CellCheck(const std::string& input, double minimum, double maximum, int places,
                       int decimals) {
    if (TrimBlanks(input).empty()) return 0;
    std::string text;
    if (!ReadEntry(input, text)) return 1;
    const double x = NumVal(text);
    if (x < minimum || x > maximum) return 2;
    const auto dot = text.find('.');
    const int pos = dot == std::string::npos ? 0 : static_cast<int>(dot) + 1;
    if (pos > 0)
        while (!text.empty() && text.back() == '0') text.pop_back();
    const int d = static_cast<int>(text.size()) - pos;
    const int intDigits = x >= 0 ? pos - 1 : pos - 2;
    return (intDigits <= places && (d <= decimals || pos == 0)) ? 0 : 3;
}

namespace {

// A range as the messages name it: "有効範囲（0.1～99.9）".
std::string RangeText(double minimum, double maximum) {
    return "有効範囲（" + NumStr(minimum) + "～" + NumStr(maximum) + "）";
}

}  // namespace

bool ValueCheck(int mode, std::string& text, double minimum, double maximum, int decimals,
                const std::string& entryName) {
    if (text.empty()) return mode != 1;
    std::string clean;
    if (!ReadEntry(text, clean)) {
        if (mode == 1) return false;
        // Which box and what it takes, so that the entry can be put right
        // where it stands.
        std::string message = "値が正しくありません。";
        if (!entryName.empty())
            message +=
                "\r" + entryName + " には数値を入力してください。\r" + RangeText(minimum, maximum);
        MsgBox(message, MsgButtons::Ok, MsgIcon::Exclamation, 0, kTitle);
        return false;
    }
    text = clean;
    const double v = NumVal(text);
    if (mode == 1) return minimum <= v && v <= maximum;
    if (v < minimum || v > maximum) {
        MsgBox("値が有効範囲にありません。\r" + RangeText(minimum, maximum), MsgButtons::Ok,
               MsgIcon::Exclamation, 0, kTitle);
        return false;
    }
    std::string pattern = "0";
    if (decimals > 0 && text.find('.') != std::string::npos)
        pattern = "0." + std::string(static_cast<std::size_t>(decimals), '0');
    text = FormatPattern(v, pattern);
    return true;
}

namespace {

bool Passes(const std::string& stored, double minimum, double maximum) {
    std::string copy = TrimBlanks(stored);
    return ValueCheck(1, copy, minimum, maximum, 0);
}

}  // namespace

namespace {

// The conditions as the calculation takes them, with the box of each.
struct ConditionItem {
    const std::string* text;
    double min, max;
    int entry;
};

std::vector<ConditionItem> ConditionItems() {
    return {
        {&SoilWeight, 0.1, 99.9, EntryMass},         {&FrameWeight, 0.1, 99.9, EntryFrame},
        {&InfillWeight, 0.1, 99.9, EntryPack},       {&DeltaFs, 0.01, 1.0, EntrySafety},
        {&SlopeRatio, 0.01, 9.99, EntryRatio},       {&SlopeAngle, 0.01, 89.99, EntryAngle},
        {&SigmaSa, 1.0, 999.0, EntryIron},           {&SigmaCa, 0.1, 99.9, EntryConcrete},
        {&ArcTopDistance, 0, 99.999, EntryDistance},
    };
}

bool ConditionMissing(const ConditionItem& item) {
    if (item.text == &InfillWeight && InfillMode == 0) return false;
    return !Passes(*item.text, item.min, item.max);
}

int ValidDepths() {
    int valid = 0;
    for (int i = 0; i < 4; ++i)
        if (Passes(FailDepth[i], 0.1, 9.9)) ++valid;
    return valid;
}

// The row of the pattern grid whose value keeps pattern p from being
// calculated, 0 when none does.
int FirstFailingRow(int p);

}  // namespace

bool DataCheck() {
    PatUsable[0] = PatUsable[1] = 1;
    for (const ConditionItem& item : ConditionItems())
        if (ConditionMissing(item)) return false;
    const int validDepths = ValidDepths();
    for (int p = 0; p < 2; ++p)
        if (FirstFailingRow(p) != 0) PatUsable[p] = 0;
    return !(PatUsable[0] == 0 && PatUsable[1] == 0) && validDepths > 0;
}

BarFit BarFitOf(int p) {
    BarFit f;
    f.width = std::nearbyint(NumVal(PatWidth[p]));
    f.height = std::nearbyint(NumVal(PatHeight[p]));
    f.effHeight = std::nearbyint(NumVal(PatEffHeight[p]));
    const int c = SizeClassOf(f.width);
    f.spacing = NumVal(RebarCountRule.ClearSpacing[c]);
    const double sR = std::nearbyint(f.spacing);
    f.cover = NumVal(RebarCountRule.Cover[c]);
    const int bar = std::clamp<int>(PatBarIndex[p], 0, 11);
    f.diameter = RebarSpecTable[bar].Diameter;
    const double denominator = f.diameter + f.spacing;
    // Bars laid out symmetrically on both sides of a middle gap of the
    // clear spacing.
    f.maxBars =
        denominator <= 0
            ? 0
            : std::floor(2 * (((f.width - sR) / 2 - f.cover - f.diameter) / denominator + 1));
    f.countFits = f.maxBars >= 1 && NumVal(PatBarCount[p]) <= f.maxBars;
    f.depthFits = f.effHeight + f.cover + f.diameter / 2 <= f.height;
    return f;
}

bool TekkinCheck(int p) {
    const BarFit f = BarFitOf(p);
    return f.countFits && f.depthFits;
}

namespace {

// A row of the pattern grid: its heading, study-record value, display
// format and range, and the range as its message names it (the brackets as
// written).
struct FrameRow {
    const char* heading;
    PatText* field;
    int places, decimals;
    double min, max;
    const char* rangeLine;
};

const FrameRow kFrameRows[9] = {
    {"横枠スパン長(m)", &PatSpanYoko, 8, 3, 1, 10, "有効範囲（1～10）"},
    {"縦枠スパン長(m)", &PatSpanTate, 8, 3, 0, 10, "有効範囲（0～10)"},
    {"上張出し長(m)", &PatOverhang, 8, 3, 0, 10, "有効範囲（0～10)"},
    {"枠幅(mm)", &PatWidth, 12, 0, 100, 1000, "有効範囲（100～1000)"},
    {"枠高(mm)", &PatHeight, 12, 0, 100, 1000, "有効範囲（100～1000)"},
    {"有効高(mm)", &PatEffHeight, 12, 0, 50, 1000, "有効範囲（50～1000)"},
    {"中詰め材厚さ(mm)", &PatInfillThick, 12, 0, 0, 1000, "有効範囲（0～1000)"},
    {"呼び名", nullptr, 0, 0, 0, 0, ""},  // the bar names: no entry
    {"本数（本）", &PatBarCount, 12, 0, 1, 10, "有効範囲（1～10）"},
};

// The message of a refused cell: what is wrong, the cell by its name, and
// what it takes, in the words of the design program's entry messages.
MessageRequest CellMessage(std::int16_t code, const std::string& name, const char* rangeLine) {
    MessageRequest m;
    switch (code) {
        case 1:
            m.text = "値が正しくありません。\r\n" + name + " には数値を入力してください。\r\n" +
                     rangeLine;
            break;
        case 3:
            // With a point, the cells take two integer digits and three
            // decimals; a whole number without a point has no such limit.
            m.text = "入力値が有効精度を超えています。\r\n" + name +
                     " は有効精度内（小数点を付けるときは整数部2桁、小数第3位まで）に変更してく"
                     "ださい。\r\n" +
                     rangeLine;
            break;
        default:
            m.text = "値が有効範囲にありません。\r\n" + name +
                     " には有効範囲内の値を入力してください。\r\n" + rangeLine;
            break;
    }
    m.buttons = MsgButtons::Ok;
    m.icon = MsgIcon::Exclamation;
    m.title = kTitle;
    return m;
}

// The check of a cell: the typed text stored when it passes, the message
// naming the cell and the fault when it does not. An accepted cell of
// blanks only is emptied.
bool CheckCell(const std::string& typed, double min, double max, const std::string& name,
               const char* rangeLine, std::string& stored, CellLeft& left) {
    const std::int16_t code = CellCheck(typed, min, max, 2, 3);
    left.accepted = code == 0;
    if (left.accepted)
        stored = TrimBlanks(typed).empty() ? std::string() : typed;
    else
        left.message = CellMessage(code, name, rangeLine);
    return left.accepted;
}

bool Changed(const std::string& now, const std::string& before) {
    return !talvo::SameValue(now, before);
}

}  // namespace

std::string FrameCellName(int p, int row) {
    if (row < 1 || row > 9) return {};
    return std::string(kFrameRows[row - 1].heading) + "（パターン" + std::to_string(p + 1) + "）";
}

std::string DepthCellName(int i) {
    return "深さ d(m)（" + std::to_string(i + 1) + "行目）";
}

namespace {

int FirstFailingRow(int p) {
    for (int row : {1, 2, 3, 4, 5, 6, 9, 7}) {
        // Left out of the search while the infill is not considered, and
        // locked then: no entry to ask for.
        if (row == 7 && InfillMode == 0) continue;
        const FrameRow& r = kFrameRows[row - 1];
        if (!Passes((*r.field)[p], r.min, r.max)) return row;
    }
    return 0;
}

// A stored value as a message quotes it: the number alone.
std::string Quoted(const std::string& stored) {
    return NumStr(NumVal(stored));
}

}  // namespace

std::string PatternShortfall(int p) {
    const int row = FirstFailingRow(p);
    if (row == 0) return {};
    const FrameRow& r = kFrameRows[row - 1];
    const std::string& value = (*r.field)[p];
    return FrameCellName(p, row) + (TrimBlanks(value).empty()
                                        ? std::string(" が入力されていません。")
                                        : " が" + std::string(r.rangeLine) + "にありません。");
}

std::string FrameCellShown(int p, int row) {
    if (row < 1 || row > 9 || !kFrameRows[row - 1].field) return {};
    const FrameRow& r = kFrameRows[row - 1];
    return FormatKeta((*r.field)[p], r.places, r.decimals);
}

CellLeft LeaveFrameCell(int p, int row, const std::string& typed) {
    CellLeft left;
    if (row < 1 || row > 9 || !kFrameRows[row - 1].field) return left;
    const FrameRow& r = kFrameRows[row - 1];
    std::string& stored = (*r.field)[p];
    const std::string before = stored;
    CheckCell(typed, r.min, r.max, FrameCellName(p, row), r.rangeLine, stored, left);
    left.shown = FormatKeta(stored, r.places, r.decimals);
    if ((row == 5 || row == 6 || row == 7 || row == 9) && NumVal(left.shown) != NumVal(stored))
        stored = left.shown;
    // Results never outlive the inputs they came from.
    if (Changed(stored, before)) ClearKekka(p);
    return left;
}

std::string DepthShown(const std::string& stored) {
    // The decimals are counted in the number the text holds, read in
    // half-width form: a depth typed in full-width digits (or closed by a
    // full-width blank) shows the decimals it was typed with, not one for
    // each byte of those characters.
    std::string t;
    if (!NumberText(stored, t)) t = TrimBlanks(stored);
    int decimals = 1;
    const auto dot = t.find('.');
    if (dot != std::string::npos) {
        const auto last = t.find_last_not_of('0');
        if (last != std::string::npos && last > dot)
            decimals = std::max(decimals, static_cast<int>(last - dot));
    }
    return FormatKeta(stored, 12, decimals);
}

CellLeft LeaveDepthCell(int i, const std::string& typed) {
    CellLeft left;
    if (i < 0 || i > 3) return left;
    std::string& stored = FailDepth[i];
    const std::string before = stored;
    CheckCell(typed, 0.1, 9.9, DepthCellName(i), "有効範囲（0.1～9.9）", stored, left);
    left.shown = DepthShown(stored);
    if (Changed(stored, before)) ClearKekka(2);
    return left;
}

namespace {

SectionMark Mark(std::vector<int> rows, bool inError, const char* text, bool helpButton = false) {
    SectionMark m;
    m.rows = std::move(rows);
    m.inError = inError;
    if (inError) {
        m.message.text = text;
        m.message.buttons = MsgButtons::Ok;
        m.message.icon = MsgIcon::Exclamation;
        m.message.title = kTitle;
        m.message.helpButton = helpButton;
    }
    return m;
}

}  // namespace

namespace {

const char* const kBarsTooMany = "鉄筋本数が最大主鉄筋本数を超えています。";
const char* const kBarsTooDeep = "主鉄筋が枠高に収まりません。";
const char* const kEffTooHigh = "有効高が枠高と同じか、超えています";
const char* const kInfillTooThick = "中詰め材の厚さが枠高を超えています";

}  // namespace

SectionMark BarFitMark(int p) {
    const BarFit f = BarFitOf(p);
    const std::string bar =
        RebarSpecTable[static_cast<std::size_t>(std::clamp<int>(PatBarIndex[p], 0, 11))].Name;
    // Which limit the bars break and what it is made of, so that the
    // engineer sees whether the width, the bar or the count is to change.
    // A limit is judged from values entered only: an emptied cell says
    // nothing of the bars (the calculation names it), and read as 0 it would
    // make a limit of a frame 0 mm wide or high.
    const bool tooMany = HoldsNumber(PatWidth[p]) && HoldsNumber(PatBarCount[p]) && !f.countFits;
    const bool tooDeep = HoldsNumber(PatHeight[p]) && HoldsNumber(PatEffHeight[p]) && !f.depthFits;
    std::string text;
    if (tooMany) {
        text = std::string(kBarsTooMany) + "\r" + FrameCellName(p, 9) + " " +
               Quoted(PatBarCount[p]) + " 本 ＞ 最大主鉄筋本数 " +
               NumStr(std::max(0.0, f.maxBars)) + " 本\r（枠幅 " + NumStr(f.width) + " mm、" + bar +
               "、鉄筋のあき " + NumStr(f.spacing) + " mm、かぶり " + NumStr(f.cover) +
               " mm で並ぶ本数）";
    }
    if (tooDeep) {
        text += (text.empty() ? std::string(kBarsTooDeep) : "\r" + std::string(kBarsTooDeep)) +
                "\r有効高 " + NumStr(f.effHeight) + " mm ＋ かぶり " + NumStr(f.cover) + " mm ＋ " +
                bar + " の半径 " + NumStr(f.diameter / 2) + " mm ＝ " +
                NumStr(f.effHeight + f.cover + f.diameter / 2) + " mm ＞ " + FrameCellName(p, 5) +
                " " + NumStr(f.height);
    }
    SectionMark m = Mark({9}, tooMany || tooDeep, kBarsTooMany, true);
    if (m.inError) m.message.text = text;
    return m;
}

SectionMark EffectiveHeightMark(int p) {
    const bool both = HoldsNumber(PatEffHeight[p]) && HoldsNumber(PatHeight[p]);
    SectionMark m =
        Mark({6, 5}, both && !(NumVal(PatHeight[p]) > NumVal(PatEffHeight[p])), kEffTooHigh);
    if (m.inError)
        m.message.text += "\r" + FrameCellName(p, 6) + " " + Quoted(PatEffHeight[p]) + " ≧ " +
                          FrameCellName(p, 5) + " " + Quoted(PatHeight[p]) +
                          "\r有効高は枠高より小さくしてください。";
    return m;
}

SectionMark InfillThicknessMark(int p) {
    // Whether the infill is considered does not matter: the thickness stays
    // stored, and a pattern is calculated again with it once it is.
    const bool both = HoldsNumber(PatInfillThick[p]) && HoldsNumber(PatHeight[p]);
    SectionMark m =
        Mark({7}, both && NumVal(PatHeight[p]) < NumVal(PatInfillThick[p]), kInfillTooThick);
    if (m.inError)
        m.message.text += "\r" + FrameCellName(p, 7) + " " + Quoted(PatInfillThick[p]) + " ＞ " +
                          FrameCellName(p, 5) + " " + Quoted(PatHeight[p]) +
                          "\r中詰め材の厚さは枠高以下にしてください。";
    return m;
}

std::string LeftOutText(int p, bool barRed, bool heightRed, bool infillRed) {
    std::string why = PatternShortfall(p);
    if (why.empty()) {
        std::vector<std::string> rules;
        if (barRed) rules.push_back(BarFitOf(p).countFits ? kBarsTooDeep : kBarsTooMany);
        if (heightRed) rules.push_back(std::string(kEffTooHigh) + "。");
        if (infillRed) rules.push_back(std::string(kInfillTooThick) + "。");
        for (const std::string& r : rules) why += r;
    }
    if (why.empty()) return {};
    return "パターン" + std::to_string(p + 1) + " は計算していません。\n　" + why;
}

namespace {

// The section rules of a pattern's column, in the order they are judged:
// the rows of the pattern grid whose values each reads (row 8 is the bar,
// stepped by its buttons), and the rows whose entry shows its message.
struct SectionRule {
    SectionMark (*mark)(int p);
    std::vector<int> reads;
    std::vector<int> speaksOn;
};

const std::vector<SectionRule>& SectionRules() {
    static const std::vector<SectionRule> rules = {
        {BarFitMark, {4, 5, 6, 8, 9}, {4, 9}},
        {EffectiveHeightMark, {5, 6}, {5, 6}},
        {InfillThicknessMark, {5, 7}, {5, 7}},
    };
    return rules;
}

bool Holds(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

std::vector<SectionMark> MarksAfterEntry(int p, int row, bool barCellsFilled) {
    std::vector<SectionMark> marks;
    for (const SectionRule& rule : SectionRules()) {
        if (!Holds(rule.reads, row)) continue;
        SectionMark mark = rule.mark(p);
        // A count typed while the width or the count cell is empty is only
        // coloured.
        const bool speaks = Holds(rule.speaksOn, row) && (row != 9 || barCellsFilled);
        mark.quiet = !speaks;
        marks.push_back(std::move(mark));
    }
    return marks;
}

bool AssignStandardRow(int p, const StandardRow& row, bool sameInfill) {
    auto differ = [](const std::string& a, const std::string& b) { return NumVal(a) != NumVal(b); };
    const bool changed = differ(row.width, PatWidth[p]) || differ(row.height, PatHeight[p]) ||
                         differ(row.effHeight, PatEffHeight[p]) ||
                         differ(row.spanYoko, PatSpanYoko[p]) ||
                         differ(row.spanTate, PatSpanTate[p]) ||
                         (sameInfill && differ(PatInfillThick[p], row.height)) ||
                         row.barIndex != PatBarIndex[p] || row.barCount != PatBarCount[p];
    if (changed) ClearKekka(p);
    PatWidth[p] = row.width;
    PatHeight[p] = row.height;
    PatEffHeight[p] = row.effHeight;
    PatSpanYoko[p] = row.spanYoko;
    PatSpanTate[p] = row.spanTate;
    PatBarIndex[p] = static_cast<std::int16_t>(row.barIndex);
    PatBarCount[p] = row.barCount;
    if (sameInfill) PatInfillThick[p] = PatHeight[p];
    return changed;
}

namespace {

// A catalogue cell and a value of the study match: neither text is blank and
// both read as the same number. Unlike talvo::SameValue, two empty texts do
// not match: a blank cell stands for no value and must not mark a row for a
// value the study does not hold either.
bool FilledAndEqual(const std::string& a, const std::string& b) {
    return !TrimBlanks(a).empty() && !TrimBlanks(b).empty() && NumVal(a) == NumVal(b);
}

}  // namespace

bool PatternHoldsRow(int p, const StandardRow& row) {
    if (p < 0 || p > 1) return false;
    return FilledAndEqual(row.width, PatWidth[p]) && FilledAndEqual(row.height, PatHeight[p]) &&
           FilledAndEqual(row.effHeight, PatEffHeight[p]) &&
           FilledAndEqual(row.spanYoko, PatSpanYoko[p]) &&
           FilledAndEqual(row.spanTate, PatSpanTate[p]);
}

int StressRowOf(int standard, const std::string& sigmaCa, const std::string& sigmaSa) {
    if (standard < 0 || standard > 3) return 0;
    for (int r = 0; r < 5; ++r) {
        const StressSet& set =
            AllowableStressTable[static_cast<std::size_t>(standard)][static_cast<std::size_t>(r)];
        if (FilledAndEqual(set.SigmaCa, sigmaCa) && FilledAndEqual(set.SigmaSa, sigmaSa))
            return r + 1;
    }
    return 0;
}

StressPick PickStressRow(int standard, int row, const std::string& sigmaCa,
                         const std::string& sigmaSa) {
    StressPick pick;
    if (standard < 0 || standard >= standards::kStandards || row < 1 ||
        row > standards::kCatalogueRows)
        return pick;
    // The columns of σca and σsa in the catalogue's rows.
    standards::ValuesInUse inUse;
    inUse.columns = {2, 5};
    inUse.current = {sigmaCa, sigmaSa};
    const std::vector<std::string> cells =
        standards::StressRows(standard)[static_cast<std::size_t>(row - 1)];
    pick.holds = standards::RowHoldsAValue(cells, inUse);
    if (pick.holds) {
        pick.sigmaCa = TrimBlanks(standards::PickedText(cells, inUse, 2));
        pick.sigmaSa = TrimBlanks(standards::PickedText(cells, inUse, 5));
    }
    return pick;
}

int StressStandardOf(int preferred, const std::string& sigmaCa, const std::string& sigmaSa) {
    if (preferred < 0 || preferred > 3) preferred = 0;
    if (StressRowOf(preferred, sigmaCa, sigmaSa) > 0) return preferred;
    for (int s = 0; s < 4; ++s)
        if (StressRowOf(s, sigmaCa, sigmaSa) > 0) return s;
    return preferred;
}

int WeightRowOf(int group, const std::string& weight) {
    if (group < 0 || group > 3) return 0;
    for (int r = 0; r < 5; ++r)
        if (FilledAndEqual(
                UnitWeightTable[static_cast<std::size_t>(group)][static_cast<std::size_t>(r)].Value,
                weight))
            return r + 1;
    return 0;
}

std::vector<SectionMark> MarksOfColumn(int p) {
    std::vector<SectionMark> marks;
    for (const SectionRule& rule : SectionRules()) {
        SectionMark mark = rule.mark(p);
        mark.quiet = true;
        marks.push_back(std::move(mark));
    }
    return marks;
}

namespace {

// An entry of the conditions dialog: its fields, its range and decimals, and
// the format its box shows.
struct ConditionRow {
    std::string* committed;
    std::string* pending;
    double min, max;
    int decimals;
    int places, shownDecimals;
    const char* name;  // as a message names the box
};

ConditionRow RowOf(int entry) {
    switch (entry) {
        case EntryRatio:
            return {&SlopeRatio, &EditSlopeRatio, 0.01, 9.99, 2, 3, 2, "のり勾配の比率 1：n"};
        case EntryAngle:
            // Only the angles whose gradient (1/tanθ to two decimals) lies
            // within the ratio's 0.01 to 9.99 can be calculated: θ = 5.71
            // gives 10.00 and θ = 89.72 gives 0.00, so the range names them.
            return {&SlopeAngle, &EditSlopeAngle, 5.72, 89.71, 2, 6, 2, "のり勾配の角度 θ"};
        case EntrySafety:
            return {&DeltaFs, &EditDeltaFs, 0.01, 1.0, 2, 6, 2, "増加させる安全率 ΔFs"};
        case EntryDistance:
            return {&ArcTopDistance,
                    &EditArcTopDistance,
                    0,
                    99.999,
                    3,
                    6,
                    3,
                    "のり肩から崩壊円弧上端の距離 L3"};
        case EntryFrame:
            return {&FrameWeight, &EditFrameWeight, 0.1, 99.9, 1, 6, 1, "のり枠の単位体積重量 γc"};
        case EntryPack:
            return {
                &InfillWeight, &EditInfillWeight, 0.1, 99.9, 1, 6, 1, "中詰め材の単位体積重量 γe"};
        case EntryMass:
            return {&SoilWeight, &EditSoilWeight, 0.1, 99.9, 1, 6, 1, "移動土塊の単位体積重量 γt"};
        case EntryConcrete:
            return {&SigmaCa, &EditSigmaCa, 0.1, 99.9, 1, 6, 1, "コンクリートの許容圧縮応力度 σca"};
        default:
            return {&SigmaSa, &EditSigmaSa, 1, 999, 0, 6, 0, "鉄筋の許容引張応力度 σsa"};
    }
}

}  // namespace

std::string ConditionShown(int entry, const std::string& value) {
    const ConditionRow r = RowOf(entry);
    return FormatKeta(value, r.places, r.shownDecimals);
}

std::string& ConditionCommitted(int entry) {
    return *RowOf(entry).committed;
}

std::string& ConditionPending(int entry) {
    return *RowOf(entry).pending;
}

void OpenConditions() {
    for (int i = 0; i < kConditionEntries; ++i) ConditionPending(i) = ConditionCommitted(i);
    EditInfillMode = InfillMode;
    EditSlopeInputMode = SlopeInputMode;
}

ConditionLeft LeaveCondition(int entry, const std::string& typed) {
    const ConditionRow r = RowOf(entry);
    std::string text = TrimBlanks(typed);
    ConditionLeft left;
    std::string number;
    const bool holdsNumber = text.empty() || ReadEntry(text, number);
    left.accepted = ValueCheck(0, text, r.min, r.max, r.decimals, r.name);
    if (left.accepted) {
        *r.pending = text;
        // The gradient step's conversions with the companion's π; the record
        // keeps their texts without the blanks the step pads them with. The
        // angle's range keeps tan θ above 0.
        if (entry == EntryAngle && !text.empty()) {
            EditSlopeRatio = TrimBlanks(SlopeRatioOfAngle(text, Pi));
            left.otherEntry = EntryRatio;
        } else if (entry == EntryRatio && !text.empty()) {
            EditSlopeAngle = TrimBlanks(SlopeAngleOfRatio(text, Pi));
            left.otherEntry = EntryAngle;
        }
        if (left.otherEntry >= 0)
            left.otherShown = ConditionShown(left.otherEntry, ConditionPending(left.otherEntry));
    }
    // A text that holds no number stays in the box as typed, to be put
    // right; a number out of range gives way to the last accepted value.
    left.shown = holdsNumber ? ConditionShown(entry, *r.pending) : typed;
    return left;
}

bool CommitConditions() {
    // Compared as values: a value cleared or filled in changes too, and a
    // text without a number is no 0 (it leaves nothing to calculate with).
    auto differ = [](const std::string& a, const std::string& b) {
        return !talvo::SameValue(a, b);
    };
    const bool changed = differ(EditSoilWeight, SoilWeight) || EditInfillMode != InfillMode ||
                         differ(EditInfillWeight, InfillWeight) ||
                         differ(EditFrameWeight, FrameWeight) ||
                         (SlopeInputMode == 0 && differ(EditSlopeRatio, SlopeRatio)) ||
                         (SlopeInputMode == 1 && differ(EditSlopeAngle, SlopeAngle)) ||
                         EditSlopeInputMode != SlopeInputMode || differ(EditDeltaFs, DeltaFs) ||
                         differ(EditSigmaCa, SigmaCa) || differ(EditSigmaSa, SigmaSa) ||
                         differ(EditArcTopDistance, ArcTopDistance);
    if (changed) ClearKekka(2);
    SoilWeight = EditSoilWeight;
    InfillWeight = EditInfillWeight;
    InfillMode = EditInfillMode;
    FrameWeight = EditFrameWeight;
    SlopeRatio = EditSlopeRatio;
    SlopeAngle = EditSlopeAngle;
    SlopeInputMode = EditSlopeInputMode;
    DeltaFs = EditDeltaFs;
    SigmaCa = EditSigmaCa;
    SigmaSa = EditSigmaSa;
    ArcTopDistance = EditArcTopDistance;
    return changed;
}

std::string StudyShortfall() {
    std::string text = "条件が不足しています";
    // In the order of the conditions dialog: the values not entered on one
    // line, a value out of the calculation's range on a line of its own.
    std::vector<ConditionItem> items = ConditionItems();
    std::sort(items.begin(), items.end(),
              [](const ConditionItem& a, const ConditionItem& b) { return a.entry < b.entry; });
    std::string empty, outside;
    for (const ConditionItem& item : items) {
        if (!ConditionMissing(item)) continue;
        const std::string name = RowOf(item.entry).name;
        if (TrimBlanks(*item.text).empty())
            empty += (empty.empty() ? "" : "、") + name;
        else
            outside +=
                "\r条件設定の「" + name + "」が" + RangeText(item.min, item.max) + "にありません。";
    }
    if (!empty.empty()) text += "\r条件設定で入力されていない値：" + empty;
    text += outside;
    if (ValidDepths() == 0) text += "\r有効範囲（0.1～9.9）の深さ d(m) が 1 つもありません。";
    const std::string first = PatternShortfall(0), second = PatternShortfall(1);
    if (!first.empty() && !second.empty()) text += "\r" + first + "\r" + second;
    return text;
}

}  // namespace talvo::companion
