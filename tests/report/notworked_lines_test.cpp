// Where a value rests on an entry not given (or outside its box's range),
// the line that prints it keeps its formula with the entry as it stands and
// ends in 算出不可 in the value's own place: no number of it between the last
// ＝ and the unit, no blank where the value stood, and 算出不可 never drawn
// over the unit or the text beside it. The report is read line by line as
// it is drawn: the texts of a page that stand on one row, left to right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "report/chapters/sequencer.h"
#include "report/engine/headings.h"
#include "report/engine/recorder.h"
#include "report/failing_designs.h"
#include "results/checked_designs.h"
#include "results/rebuild.h"
#include "results/requiredentries.h"
#include "results/resulttable.h"
#include "shell/design.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "support/judged.h"

namespace talvo::report {
namespace {

// A text as drawn, with the room it takes on its row (twips). A rule drawn
// across a row (a fraction's bar) stands in it as a placed text of its own,
// empty and marked.
struct Placed {
    double left = 0, right = 0, y = 0;
    std::string text;
    bool rule = false;
    bool script = false;  // a sub- or superscript
};

// Characters of one byte are half as wide as the rest in the report's
// fixed-pitch faces.
double WidthOf(const TextOp& t) {
    double ems = 0;
    for (std::size_t i = 0; i < t.text.size();) {
        const auto c = static_cast<unsigned char>(t.text[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Half-width katakana (U+FF61–FF9F) are half as wide too.
        const bool half = n == 1 || (n == 3 && c == 0xEF &&
                                     (static_cast<unsigned char>(t.text[i + 1]) == 0xBD ||
                                      static_cast<unsigned char>(t.text[i + 1]) == 0xBE) &&
                                     t.text.compare(i, 3, "｠") > 0);
        ems += half ? 0.5 : 1.0;
        i += n;
    }
    return ems * t.font.size * 20;
}

using Line = std::vector<Placed>;

// The rows of every page: texts whose tops lie within a superscript's rise
// of the row's first, left to right. The results print row `printRow` of
// each set. With `rules`, each horizontal line short of a table's width
// stands in the row of the texts it lies under as a fraction's bar lies
// under the ＝ before it.
std::vector<Line> Lines(std::int16_t insFlg, std::int16_t printRow = 1, bool rules = false) {
    ResetHeadingNumbers();
    Design.KekkaPrintRow = {printRow, printRow};
    PrintCaseTate = static_cast<std::int16_t>(printRow - 1);
    PrintCaseYoko = static_cast<std::int16_t>(printRow + 5);
    RecordingOutput out;
    ChapterReport report(ChapterOf(Design.WorkType));
    report.DrawReport(out, insFlg);
    std::vector<Line> lines;
    for (const RecordedPage& page : out.Document().pages) {
        std::vector<Placed> texts;
        for (const DrawOp& op : page.ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t || t->text.find_first_not_of(' ') == std::string::npos) continue;
            const double w = WidthOf(*t);
            const double left = t->align == TextAlign::Left    ? t->x
                                : t->align == TextAlign::Right ? t->x - w
                                                               : t->x - w / 2;
            texts.push_back({left, left + w, t->y, t->text, false, t->font.size < 8});
        }
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Placed& a, const Placed& b) { return a.y < b.y; });
        const std::size_t first = lines.size();
        for (std::size_t i = 0; i < texts.size();) {
            std::size_t j = i;
            while (j < texts.size() && texts[j].y - texts[i].y <= 90) ++j;
            lines.emplace_back(texts.begin() + static_cast<std::ptrdiff_t>(i),
                               texts.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
        for (const DrawOp& op : page.ops) {
            const auto* l = std::get_if<LineOp>(&op);
            if (!rules || !l || l->y1 != l->y2 || std::abs(l->x2 - l->x1) > 5000) continue;
            // A bar sits 117 twips below the tops of its row's texts.
            std::size_t row = lines.size();
            double nearest = 60;
            for (std::size_t k = first; k < lines.size(); ++k) {
                for (const Placed& p : lines[k]) {
                    if (p.rule || p.script || std::abs(l->y1 - 117 - p.y) >= nearest) continue;
                    nearest = std::abs(l->y1 - 117 - p.y);
                    row = k;
                }
            }
            if (row == lines.size()) continue;
            lines[row].push_back({static_cast<double>(std::min(l->x1, l->x2)),
                                  static_cast<double>(std::max(l->x1, l->x2)),
                                  static_cast<double>(l->y1), "", true});
        }
        for (std::size_t k = first; k < lines.size(); ++k)
            std::stable_sort(lines[k].begin(), lines[k].end(),
                             [](const Placed& a, const Placed& b) { return a.left < b.left; });
    }
    return lines;
}

std::string Joined(const Line& line) {
    std::string s;
    for (const Placed& p : line) s += p.text;
    return s;
}

// A line of the short report marks itself once; the row of its result
// table, headed by its frame, marks each check of the row that could not be
// made, as the results grid does (a row without a bar: its four stresses).
std::size_t MarksAllowed(const std::string& line) {
    for (const char* frame : {"縦", "横", " 横"})
        if (line.starts_with(frame)) return 4;
    return 1;
}

constexpr std::string_view kEq = "＝";

bool HasDigit(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') return true;
        if (s.substr(i, 2) == "\xEF\xBC" && i + 2 < s.size()) {
            const auto c = static_cast<unsigned char>(s[i + 2]);
            if (c >= 0x90 && c <= 0x99) return true;  // ０ to ９
        }
    }
    return false;
}

bool HasOperator(std::string_view s) {
    for (std::string_view op : {"×", "＋", "－", "・", "／", "÷", "sin", "cos", "tan"})
        if (s.find(op) != std::string_view::npos) return true;
    return false;
}

// What stands after the line's last ＝, its unit (a closing bracket holding
// no arithmetic) left off; `unit` tells whether there was one.
std::string ResultOf(const std::string& line, bool* unit = nullptr) {
    if (unit) *unit = false;
    const std::size_t at = line.rfind(kEq);
    if (at == std::string::npos) return {};
    std::string rest = line.substr(at + kEq.size());
    while (!rest.empty() && rest.back() == ' ') rest.pop_back();
    for (const auto& [open, close] :
         {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
        if (!std::string_view(rest).ends_with(close)) continue;
        const std::size_t from = rest.rfind(open);
        if (from == std::string::npos || HasOperator(std::string_view(rest).substr(from))) continue;
        if (unit) *unit = true;
        return rest.substr(0, from);
    }
    return rest;
}

bool Blank(std::string_view s) {
    for (;;) {
        if (s.starts_with(" ")) {
            s.remove_prefix(1);
        } else if (s.starts_with("　")) {
            s.remove_prefix(std::string_view("　").size());
        } else {
            return s.empty();
        }
    }
}

// How often `part` stands in `text`.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// What a line shows as its formula's end: a check line ("＝ value (unit)
// sign allowable ＝ … ・・・ verdict") shows its value before the sign that
// compares it.
std::string ValuePart(const std::string& text) {
    const std::size_t first = text.find(kEq);
    if (first == std::string::npos || text.find("・・・") == std::string::npos) return text;
    std::size_t cut = std::string::npos;
    for (std::string_view sign : {"≦", "＞", "≧", "＜"})
        cut = std::min(cut, text.find(sign, first));
    return text.substr(0, cut);
}

// Every fault of the three kinds on the report's lines.
std::vector<std::string> Faults(const std::vector<Line>& lines) {
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        const std::string whole = Joined(line);
        // The red line under the results names the design load not worked
        // out by its β: a title, no formula.
        if (whole.find(std::string(kNotWorkedOut) + "：") != std::string::npos) continue;
        const std::string text = ValuePart(whole);
        if (text.find(kEq) != std::string::npos) {
            bool unit = false;
            const std::string result = ResultOf(text, &unit);
            const bool mark = result.find(kNotWorkedOut) != std::string::npos;
            if (text.find(kNotWorkedOut) != std::string::npos && !mark)
                faults.push_back("算出不可 not the result: " + text);
            if (mark && HasDigit(result) && !HasOperator(result))
                faults.push_back("a number beside 算出不可: " + text);
            // A formula (not an entry's own line) that ends in its unit alone.
            const std::size_t first = text.find(kEq);
            const bool formula = first != text.rfind(kEq) || Blank(text.substr(0, first));
            if (formula && unit && Blank(result)) faults.push_back("blank result: " + text);
        }
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i].text.find(kNotWorkedOut) == std::string::npos) continue;
            for (std::size_t j = 0; j < line.size(); ++j) {
                if (j == i || line[j].rule) continue;
                const double overlap =
                    std::min(line[i].right, line[j].right) - std::max(line[i].left, line[j].left);
                if (overlap > 40)
                    faults.push_back("算出不可 over '" + line[j].text + "': " + whole);
            }
        }
    }
    return faults;
}

bool StartsWith(const std::string& text, std::string_view head) {
    const std::size_t from = text.find_first_not_of(' ');
    return from != std::string::npos && std::string_view(text).substr(from).starts_with(head);
}

// The last line of the formula whose first line starts with `head`: the
// lines after it that go on with ＝; "" without such a formula.
std::string FormulaEnd(const std::vector<Line>& lines, std::string_view head) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(Joined(lines[i]), head)) continue;
        while (i + 1 < lines.size() && StartsWith(Joined(lines[i + 1]), kEq)) ++i;
        return Joined(lines[i]);
    }
    return {};
}

struct Case {
    const char* what;
    std::int16_t workType;
    void (*change)(DesignData&);
    // Formulas (by the start of their first line) whose value rests on the
    // entry: the result of each, on its last line, is 算出不可.
    std::vector<const char*> resting;
    // Formulas whose value does not rest on it: each ends as in the same
    // design with the entry given.
    std::vector<const char*> standing = {};
    // The options the design takes with the entry given as well.
    void (*options)(DesignData&) = nullptr;
};

void InfillAndSnow(DesignData& d) {
    d.UseInfill = 1;
    d.UseSnow = 1;
}

const std::vector<Case>& Cases() {
    using D = DesignData;
    static const std::vector<Case> cases = {
        {"the ground bond's τ", 4, [](D& d) { d.AnchorTauG = "abc"; }, {"La1"}},
        {"the tendon's ds", 4, [](D& d) { d.AnchorDs = "12,7"; }, {"La2"}},
        {"the wedge's ΔFs", 0, [](D& d) { d.DeltaFs = ""; }, {"Ｐ＝ΔＦs", "Ｐr＝Ｐ・sin"}},
        {"σsa", 0, [](D& d) { d.SigmaSa = ""; }, {}},
        {"the infill's thickness", 2, [](D& d) { d.InfillThick = "99999"; }, {}},
        // ℓ1 = Ly/ny and ℓ2 = Lx/nx (their fractions end under the counts)
        // read the layout, not the load.
        {"the rock bolt's Pr", 3, [](D& d) { d.Pr = "abc"; }, {}, {"ny", "nx"}},
        {"the shear distance x",
         3,
         [](D& d) {
             d.ShearXMode[3] = 0;
             d.ShearXInput[3] = "";
         },
         // the overhang's formula keeps the term of the missing distance
         {"Ｓmax＝ｗ・pd－ｗ・ｘ"}},
        // A = b² and half of σck read nothing of the plate.
        {"the plate's u",
         4,
         [](D& d) { d.PlateU = ""; },
         {},
         {"コンクリート面の全面積Ａ", "σba≦0.5・σck"}},
        {"the slip angle",
         4,
         [](D& d) { d.SlipAngle = "-95.0"; },
         {"アンカーの設計荷重 Ｐt は、β"}},
        // Either kind of γs: Ws prints its formula and 算出不可, and W keeps
        // its Ws term.
        {"γs not a number",
         2,
         [](D& d) {
             d.UseSnow = 1;
             d.SnowGamma = "abc";
         },
         {"Ｗs＝", "Ｗ＝Ｗc＋Ｗe＋Ｗs"},
         {"Ｗc＝", "Ｗe＝"},
         InfillAndSnow},
        {"γs out of range",
         2,
         [](D& d) {
             d.UseSnow = 1;
             d.SnowGamma = "500";
         },
         {"Ｗs＝", "Ｗ＝Ｗc＋Ｗe＋Ｗs"},
         {"Ｗc＝", "Ｗe＝"},
         InfillAndSnow},
        // Each weight reads its own values: only the one of the missing
        // value and the W that sums it are not worked out.
        {"γs not given beside infill",
         2,
         [](D& d) { d.SnowGamma = ""; },
         {"Ｗs＝", "Ｗ＝Ｗc＋Ｗe＋Ｗs"},
         {"Ｗc＝", "Ｗe＝"},
         InfillAndSnow},
        {"the wedge's he",
         0,
         [](D& d) { d.InfillThick = ""; },
         {"Ｗe＝", "Ｗ＝Ｗc＋Ｗe＋Ｗt"},
         {"Ｗcy＝", "Ｗcx＝", "Ｗc＝Ｗcy＋Ｗcx"},
         InfillAndSnow},
        {"the arc's he",
         1,
         [](D& d) { d.InfillThick = ""; },
         {"Ｗe＝", "Ｗ＝Ｗe＋Ｗt"},
         {"Ｗt＝"},
         InfillAndSnow},
        {"the rock bolt's γs",
         3,
         [](D& d) { d.SnowGamma = ""; },
         {"Ｗs＝", "Ｗ＝Ｗc＋Ｗe＋Ｗs"},
         {"Ｗcy＝", "Ｗcx＝", "Ｗc＝Ｗcy＋Ｗcx", "Ｗe＝"},
         InfillAndSnow},
        {"the ground anchor's he",
         4,
         [](D& d) { d.InfillThick = ""; },
         {"Ｗe＝", "Ｗ＝Ｗc＋Ｗe＋Ｗs"},
         {"Ｗcy＝", "Ｗcx＝", "Ｗc＝Ｗcy＋Ｗcx", "Ｗs＝"},
         InfillAndSnow},
    };
    return cases;
}

TEST(NotWorkedOutLines, EachRestingValuePrints算出不可InItsOwnPlace) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        test::PassingDesign(c.workType);
        if (c.options) c.options(Design);
        std::vector<std::string> given;
        if (!c.standing.empty()) {
            SetAllRecalc(true);
            test::RunResults();
            const std::vector<Line> lines = Lines(1);
            for (const char* head : c.standing) given.push_back(ResultOf(FormulaEnd(lines, head)));
        }
        c.change(Design);
        SetAllRecalc(true);
        test::RunResults();
        for (const std::int16_t insFlg : {0, 1}) {
            const std::vector<Line> lines = Lines(insFlg);
            for (const std::string& fault : Faults(lines)) ADD_FAILURE() << fault;
            if (insFlg == 0) {
                for (const Line& line : lines)
                    EXPECT_LE(Count(Joined(line), kNotWorkedOut), MarksAllowed(Joined(line)))
                        << Joined(line);
                continue;
            }
            for (const char* head : c.resting) {
                const std::string line = FormulaEnd(lines, head);
                EXPECT_NE(ResultOf(line).find(kNotWorkedOut), std::string::npos)
                    << head << ": " << line;
            }
            for (std::size_t i = 0; i < c.standing.size(); ++i) {
                const std::string line = FormulaEnd(lines, c.standing[i]);
                EXPECT_TRUE(HasDigit(given[i])) << c.standing[i] << ": '" << given[i] << "'";
                EXPECT_EQ(ResultOf(line), given[i]) << c.standing[i] << ": " << line;
            }
        }
    }
    test::ResetCalcState();
}

// Where the design load Pt is not worked out, the design pages of the
// anchored chapters still print: a formula whose value does not rest on Pt
// reads as with the entry given, word for word up to its first Ｐt; a check
// on Pt ends in a verdict of 算出不可, never ＯＫ or ＯＵＴ; and a sentence
// that would conclude from a check not made says it could not be made.
struct PtCase {
    const char* what;
    std::int16_t workType;
    void (*change)(DesignData&);
    // Formulas (by the start of their first line) that print as with the
    // entry given, up to Ｐt.
    std::vector<const char*> standing;
    // Checks on Pt (by the start of their line).
    std::vector<const char*> checks;
    // Sentences (by their start) and what each must say.
    std::vector<std::pair<const char*, const char*>> sentences;
};

// The line before its first Ｐt, without the sign that compares with it (a
// check not made has none).
std::string UpToPt(const std::string& line) {
    std::string s = line.substr(0, line.find("Ｐt"));
    for (std::string_view sign : {"≧", "＜"})
        if (s.ends_with(sign)) s.resize(s.size() - sign.size());
    return s;
}

TEST(NotWorkedOutLines, DesignPagesPrintWhileTheDesignLoadIsNotWorkedOut) {
    using D = DesignData;
    const std::vector<PtCase> cases = {
        {"the restraint's θ out of range",
         4,
         [](D& d) { d.SlipAngle = "99"; },
         {"規格名", "0.60・Tus", "0.75・Tys", "・引張強度", "・降伏強度", "自由長", "LA＝"},
         {"0.60・Tus", "0.75・Tys"},
         {{"以上より、このテンドン", "照査はできない。"},
          {"定着長を", "照査できない。・・・ 算出不可"}}},
        {"the rock bolt's Pr",
         3,
         [](D& d) { d.Pr = "abc"; },
         {"sAs", "地表面から", "LA＝"},
         {"τ＝", "σ＝"},
         {{"ロックボルトの鋼材を", "照査できない。・・・ 算出不可"},
          {"定着長を", "照査できない。・・・ 算出不可"}}},
    };
    for (const PtCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::PassingDesign(c.workType);
        SetAllRecalc(true);
        test::RunResults();
        const std::vector<Line> given = Lines(1);
        c.change(Design);
        SetAllRecalc(true);
        test::RunResults();
        const std::vector<Line> lines = Lines(1);
        for (const std::string& fault : Faults(lines)) ADD_FAILURE() << fault;
        for (const char* head : c.standing) {
            const std::string was = UpToPt(FormulaEnd(given, head));
            EXPECT_TRUE(HasDigit(was)) << head << ": '" << was << "'";
            EXPECT_EQ(UpToPt(FormulaEnd(lines, head)), was) << head;
        }
        for (const char* head : c.checks) {
            const std::string line = FormulaEnd(lines, head);
            EXPECT_TRUE(line.ends_with("・・・算出不可")) << head << ": " << line;
        }
        for (const auto& [head, says] : c.sentences) {
            const std::string line = FormulaEnd(lines, head);
            EXPECT_NE(line.find(says), std::string::npos) << head << ": " << line;
        }
        for (const Line& line : lines) {
            const std::string text = Joined(line);
            EXPECT_EQ(text.find("を使用する"), std::string::npos) << text;
            if (text.find(kNotWorkedOut) == std::string::npos) continue;
            EXPECT_EQ(text.find("ＯＫ"), std::string::npos) << text;
            EXPECT_EQ(text.find("ＯＵＴ"), std::string::npos) << text;
        }
    }
    test::ResetCalcState();
}

// The first line starting with `head`; "" without one.
std::string LineStarting(const std::vector<Line>& lines, std::string_view head) {
    for (const Line& line : lines)
        if (StartsWith(Joined(line), head)) return Joined(line);
    return {};
}

// The first line holding `part` (a table's row: its group column may stand
// before it); "" without one.
std::string LineHolding(const std::vector<Line>& lines, std::string_view part) {
    for (const Line& line : lines)
        if (Joined(line).find(part) != std::string::npos) return Joined(line);
    return {};
}

// The line that ends the formula whose first line starts with `head`, when
// the formula is built of fractions: the first line after it that starts
// with ＝ (its denominators come between); "" without such a formula.
std::string FractionEnd(const std::vector<Line>& lines, std::string_view head) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(Joined(lines[i]), head)) continue;
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (StartsWith(Joined(lines[j]), kEq)) return Joined(lines[j]);
        return {};
    }
    return {};
}

// The total length adds La and Lf, entries both: with either not given or
// out of its range, the study table of page 2 (in both reports) reads
// 算出不可 for it, and the chapter keeps its paragraph, La and Lf as they
// stand and 算出不可 for the sum.
TEST(NotWorkedOutLines, TheTotalLengthOfLengthsNotGivenReads算出不可) {
    using D = DesignData;
    struct Case {
        const char* what;
        std::int16_t workType;
        void (*change)(DesignData&);
        const char* row;  // the study table's row of the total length
        const char* sum;  // the chapter's sum of the two, as it prints them
    };
    const Case cases[] = {
        {"the rock bolt's La not given", 3, [](D& d) { d.RockLa = ""; }, "ロックボルト長",
         "LA＝Lf＋La＝ 1.5＋"},
        {"the rock bolt's La out of range", 3, [](D& d) { d.RockLa = "100.0"; }, "ロックボルト長",
         "LA＝Lf＋La＝ 1.5＋100.0"},
        {"the ground anchor's Lf not given", 4, [](D& d) { d.AnchorLf = ""; }, "アンカー長",
         "LA＝Lf＋La＝＋ 3.0"},
        {"the ground anchor's Lf out of range", 4, [](D& d) { d.AnchorLf = "0.0"; }, "アンカー長",
         "LA＝Lf＋La＝ 0.0＋ 3.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PassingDesign(c.workType);
        c.change(Design);
        SetAllRecalc(true);
        test::RunResults();
        for (const std::int16_t insFlg : {0, 1}) {
            SCOPED_TRACE(insFlg);
            const std::vector<Line> lines = Lines(insFlg);
            const std::string row = LineStarting(lines, c.row);
            EXPECT_TRUE(row.ends_with(kNotWorkedOut)) << row;
            EXPECT_EQ(row.find("―"), std::string::npos) << row;
            if (insFlg == 0) continue;
            for (const std::string& fault : Faults(lines)) ADD_FAILURE() << fault;
            EXPECT_EQ(LineStarting(lines, "LA＝"), c.sum);
            EXPECT_EQ(ResultOf(FormulaEnd(lines, "LA＝")), kNotWorkedOut);
        }
    }
    test::ResetCalcState();
}

// The short report prints an entry as it stands, empty when not given, and
// 算出不可 once on a line where a value is not worked out or a check was not
// made: never twice, nor where it would read as the value of an empty entry.
TEST(NotWorkedOutLines, TheShortReportMarksEachLineOnce) {
    using D = DesignData;
    struct Case {
        const char* what;
        std::int16_t workType;
        void (*change)(DesignData&);
        // The line of the table (by its start) and how often it reads
        // 算出不可.
        std::vector<std::pair<const char*, std::size_t>> rows;
    };
    const Case cases[] = {
        // τsa not given: its row prints it empty with no mark; the stress
        // checked against it is not in the table.
        {"the rock bolt's τsa not given",
         3,
         [](D& d) { d.RockTauSa = ""; },
         {{"許容せん断応力度", 0}, {"許容引張応力度", 0}}},
        // Fs out of range prints as it stands; τs resting on it reads
        // 算出不可 in its own place, and the check's verdict is not added.
        {"the main anchor bar's Fs out of range",
         0,
         [](D& d) { d.AncBarFs = "10.0"; },
         {{"安全率（設計安全率）", 0}, {"鋼材のせん断応力度", 1}}},
        // τsa not given, τs worked out: the check was not made.
        {"the main anchor bar's τsa not given",
         0,
         [](D& d) { d.AncBarTauSa = ""; },
         {{"鋼材の許容せん断応力度", 0}, {"鋼材のせん断応力度", 1}}},
        // La not given prints empty; the total length that adds it is not
        // worked out.
        {"the rock bolt's La not given",
         3,
         [](D& d) { d.RockLa = ""; },
         {{"定着長", 0}, {"ロックボルト長", 1}}},
        // La given: the anchorage check not made for a bond length not
        // worked out marks La's row once.
        {"the ground anchor's τ not given",
         4,
         [](D& d) { d.AnchorTauG = ""; },
         {{"地盤の周面摩擦抵抗", 0}, {"地山とグラウトの必要付着長", 1}, {"定着長", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PassingDesign(c.workType);
        c.change(Design);
        SetAllRecalc(true);
        test::RunResults();
        const std::vector<Line> lines = Lines(0);
        for (const Line& line : lines)
            EXPECT_LE(Count(Joined(line), kNotWorkedOut), MarksAllowed(Joined(line)))
                << Joined(line);
        for (const auto& [head, marks] : c.rows) {
            const std::string row = LineHolding(lines, head);
            EXPECT_FALSE(row.empty()) << head;
            EXPECT_EQ(Count(row, kNotWorkedOut), marks) << row;
        }
    }
    test::ResetCalcState();
}

// Every entry in its range, but no bar of the print row's size fits across
// a frame 100 mm wide: the bars provide 0.0 mm², worked out; the stresses,
// which divide by the bars, are not: their checks were not made, and each
// reads 算出不可 for its value and its verdict, with no sign between the
// stress and its allowable, as does what the results left of the row
// without a number.
TEST(NotWorkedOutLines, ARowWithoutABarPrintsItsAreaAndNoStress) {
    test::PassingDesign(0);
    Design.SectionBy = " 100";
    Design.SectionBx = " 100";
    SetAllRecalc(true);
    test::RunResults();
    // The shared set's last row: the largest bar, which does not fit.
    ASSERT_EQ(Design.SameSection, 1);
    ASSERT_EQ(Design.KekkaBarCount[11], "0");
    ASSERT_EQ(Design.KekkaSigmaS[11], "");
    const std::vector<Line> lines = Lines(1, 6);
    for (const std::string& fault : Faults(lines)) ADD_FAILURE() << fault;
    bool provided = false;
    for (const Line& line : lines) {
        const std::string text = Joined(line);
        if (!StartsWith(text, "As＝") || text.find("＜") == std::string::npos) continue;
        provided = true;
        EXPECT_EQ(ResultOf(ValuePart(text)), "   0.0") << text;
        EXPECT_TRUE(text.ends_with("ＯＵＴ")) << text;
    }
    EXPECT_TRUE(provided);
    for (const char* head : {"σs＝", "σc＝", "τc＝", "τo＝"}) {
        const std::string end = FractionEnd(lines, head);
        EXPECT_TRUE(StartsWith(end, std::string(kEq) + kNotWorkedOut)) << head << ": " << end;
        EXPECT_TRUE(end.ends_with(std::string("・・・") + kNotWorkedOut)) << head << ": " << end;
        EXPECT_EQ(end.find("＞"), std::string::npos) << head << ": " << end;
        EXPECT_EQ(end.find("≦"), std::string::npos) << head << ": " << end;
    }
    for (const char* head : {"p＝", "j＝", "m＝"})
        EXPECT_EQ(ResultOf(FractionEnd(lines, head)), kNotWorkedOut) << head;
    test::ResetCalcState();
}

// The rows where a value is left blank, for designs whose entries are all
// given (an entry not given prints as it stands, empty). After a ＝: nothing,
// another ＝, a sign that compares, the dots before a verdict, or a unit (a
// bracket holding no number and no arithmetic); a fraction's bar right after
// the ＝ is its value, drawn above and below. In the arithmetic: an operator
// with no operand before or after it.
std::vector<std::string> EmptyResults(const std::vector<Line>& lines) {
    constexpr std::string_view kBar = "\x01";
    std::vector<std::string> faults;
    std::string formula;  // the row the formula starts on
    for (const Line& line : lines) {
        if (!StartsWith(Joined(line), kEq)) formula = Joined(line);
        std::string s;
        for (const Placed& p : line) s += p.rule ? std::string(kBar) : p.text;
        for (std::size_t at = s.find(kEq); at != std::string::npos; at = s.find(kEq, at + 1)) {
            std::string_view rest = std::string_view(s).substr(at + kEq.size());
            while (rest.starts_with(" ") || rest.starts_with("　"))
                rest.remove_prefix(rest.starts_with(" ") ? 1 : std::string_view("　").size());
            bool empty = rest.empty();
            for (std::string_view sign : {"＝", "≦", "＞", "≧", "＜", "・・・"})
                empty = empty || rest.starts_with(sign);
            for (const auto& [open, close] :
                 {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
                if (!rest.starts_with(open) || rest.find(close) == std::string_view::npos) continue;
                std::string_view in = rest.substr(open.size(), rest.find(close) - open.size());
                while (in.starts_with(" ")) in.remove_prefix(1);
                // A unit may carry its power (mm², drawn as mm and a raised 2).
                const bool number = !in.empty() && in.front() >= '0' && in.front() <= '9';
                empty = empty || (!number && !HasOperator(in) &&
                                  in.find(kNotWorkedOut) == std::string_view::npos &&
                                  in.find(kBar) == std::string_view::npos);
            }
            if (empty) {
                faults.push_back(formula == Joined(line) ? formula
                                                         : formula + " … " + Joined(line));
                break;
            }
        }
        // Nor an operand left blank in the arithmetic: an operator right
        // after ＝ or after another, or one before a closing bracket; or
        // one that opens a row (the numerator of a fraction).
        std::string bare = "＝";
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] != ' ') bare += s[i];
        for (std::string_view op : {"×", "＋"}) {
            for (std::string_view before : {"＝", "×", "＋", "(", "（", "{"}) {
                if (bare.find(std::string(before) + std::string(op)) != std::string::npos)
                    faults.push_back("blank before " + std::string(op) + ": " + Joined(line));
            }
            for (std::string_view after : {")", "）", "}"}) {
                if (bare.find(std::string(op) + std::string(after)) != std::string::npos)
                    faults.push_back("blank after " + std::string(op) + ": " + Joined(line));
            }
        }
    }
    return faults;
}

// The rows where a text stands over a fraction's bar: the fraction kept its
// place while what stands before it on the row moved right.
std::vector<std::string> TextsOverBars(const std::vector<Line>& lines) {
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        for (const Placed& bar : line) {
            if (!bar.rule) continue;
            for (const Placed& p : line) {
                if (!p.rule && !p.script &&
                    std::min(p.right, bar.right) - std::max(p.left, bar.left) > 40)
                    faults.push_back("'" + p.text + "' over a bar: " + Joined(line));
            }
        }
    }
    return faults;
}

// The rows of the study table (both reports) that print the design load and
// the bond lengths worked out from it.
const std::vector<const char*> kLoadRows = {"設計荷重Ｐt", "必要付着長La1", "必要付着長La2"};

// The passing anchored design of the work type restrained by holding (1) or
// by tightening (0), with the slip plane's and the anchor's angles given.
void NoDesignLoad(std::int16_t workType, std::int16_t restraint, const char* theta,
                  const char* alpha) {
    test::PassingDesign(workType);
    Design.RestraintMode = restraint;
    Design.SlipAngle = theta;
    Design.InstallAngle = alpha;
    SetAllRecalc(true);
    test::RunResults();
    if (workType == 4) test::DeriveTendonAllowables();
}

// Designs with every entry given and in its range whose values are not
// worked out all the same, one kind of reason at a time: no value of any
// page of either report is left blank after its ＝ or in its arithmetic, or
// printed as a number beside 算出不可, and no fraction is run over; a value
// not worked out that stands in a table (the count of beams in the failure,
// a derived shape value, the forces of a part the frame has) reads 算出不可.
TEST(NotWorkedOutLines, NoValueEndsBlankAfterItsEqualSign) {
    // The rows (by the text they hold) that end in 算出不可 in both reports:
    // the failure part's count of horizontal beams on the shape table.
    const std::vector<const char*> failureRows = {"崩壊部分に含まれる横枠本数"};
    const struct {
        const char* what;
        void (*make)();
        std::vector<const char*> rows;
        // The parts of the frames, on the full report's table of member
        // forces, whose moment and shear each read 算出不可: parts the frames
        // have (the failure part, spans between anchors, an overhang), not
        // the parts they have not, which read "―".
        std::size_t unworkedParts = 0;
    } designs[] = {
        {"the wedge longer than its frame", test::WedgeLongerThanFrame, failureRows, 1},
        {"the arc longer than its frame", test::ArcLongerThanFrame, failureRows, 1},
        {"the arc deeper than half its chord", test::ArcDeeperThanHalfItsChord, failureRows, 1},
        // L2, which the pattern derives, reads 算出不可 on the shape table.
        {"the wedge's slip plane steeper than the slope",
         test::WedgeSteeperThanSlope,
         {"崩壊部分に含まれる横枠本数", "崩壊の深さ"},
         1},
        {"the wedge on 100 mm beams", [] { test::NoBarFitsTheFrame(0); }, {}},
        {"the arc on 100 mm beams", [] { test::NoBarFitsTheFrame(1); }, {}},
        {"the greening on 100 mm beams", [] { test::NoBarFitsTheFrame(2); }, {}},
        {"the rock bolt on 100 mm beams", [] { test::NoBarFitsTheFrame(3); }, {}},
        {"the ground anchor on 100 mm beams", [] { test::NoBarFitsTheFrame(4); }, {}},
        {"the rock bolts in one row", [] { test::OneRowWithoutOverhangs(3); }, {}},
        {"the ground anchors in one row", [] { test::OneRowWithoutOverhangs(4); }, {}},
        {"the rock bolts crowded", [] { test::CrowdedAnchorGrid(3); }, {}, 4},
        {"the ground anchors crowded", [] { test::CrowdedAnchorGrid(4); }, {}, 4},
        {"the anchor plate narrower than its box-out", test::NarrowPlateAnchor, {}},
        // The slip plane at a right angle to the anchor (θ + α = 90°) is
        // held by nothing, and one along it (θ + α = 0°) tightens nothing:
        // no design load, nor anything worked out from it.
        {"the rock bolt held at a right angle", [] { NoDesignLoad(3, 1, " 60.00", " 30.00"); },
         kLoadRows, 4},
        {"the rock bolt tightened along its plane", [] { NoDesignLoad(3, 0, "-15.00", " 15.00"); },
         kLoadRows, 4},
        {"the ground anchor held at a right angle", [] { NoDesignLoad(4, 1, " 60.00", " 30.00"); },
         kLoadRows, 4},
        {"the ground anchor tightened along its plane",
         [] { NoDesignLoad(4, 0, "-15.00", " 15.00"); }, kLoadRows, 4},
        // Past those angles the anchor's tension works with the sliding:
        // no design load either.
        {"the rock bolt held past a right angle", [] { NoDesignLoad(3, 1, " 60.00", " 35.00"); },
         kLoadRows, 4},
        {"the ground anchor tightened against its plane",
         [] { NoDesignLoad(4, 0, "-15.01", " 15.00"); }, kLoadRows, 4},
    };
    for (const auto& design : designs) {
        SCOPED_TRACE(design.what);
        design.make();
        ASSERT_TRUE(test::Judged().missing.empty());
        ASSERT_TRUE(test::Judged().outOfRange.empty());
        for (const std::int16_t insFlg : {0, 1}) {
            // The first row of the results, and the last: the largest bar.
            for (const std::int16_t printRow : {1, 6}) {
                SCOPED_TRACE(testing::Message() << "report " << insFlg << ", row " << printRow);
                const std::vector<Line> lines = Lines(insFlg, printRow, true);
                for (const std::string& line : EmptyResults(lines)) ADD_FAILURE() << line;
                for (const std::string& fault : Faults(lines)) ADD_FAILURE() << fault;
                for (const std::string& fault : TextsOverBars(lines)) ADD_FAILURE() << fault;
                for (const char* row : design.rows) {
                    const std::string line = LineHolding(lines, row);
                    EXPECT_TRUE(line.ends_with(kNotWorkedOut)) << row << ": " << line;
                }
                if (insFlg == 0) continue;
                std::size_t unworked = 0;
                for (const Line& line : lines) {
                    const std::string text = Joined(line);
                    for (const char* part : {"崩壊部", "第一内部支点", "スパン中央部", "張出し部"})
                        if (text.find(part + std::string(kNotWorkedOut) + kNotWorkedOut) !=
                            std::string::npos)
                            ++unworked;
                }
                EXPECT_EQ(unworked, design.unworkedParts);
            }
        }
    }
    test::ResetCalcState();
}

}  // namespace
}  // namespace talvo::report
