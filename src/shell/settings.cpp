#include "shell/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "shell/codec.h"
#include "shell/fileio.h"
#include "shell/globals.h"
#include "shell/numtext.h"
#include "shell/settingslineup.h"
#include "shell/tables.h"

namespace talvo {

// The design-file signature (72 characters) followed by "a". Spelled out here
// rather than built from kDesignSignature: two namespace-scope strings of
// different source files have no defined order of initialisation, and the
// settings signature must never be built from a string not yet constructed.
// The tests hold the two signatures together.
const std::string kSettingsSignature = [] {
    std::string s = "Talvo-SI FILE  slope frame design data";
    s.resize(72, ' ');
    return s + "a";
}();

namespace {

using settings_detail::kBodyLines;
// A settings file is a few kilobytes of lines a few hundred bytes long (a
// recent file's path at most some 4 KiB). A line longer than this is damage
// of that line alone: it is read as a line that holds no item of its kind,
// and the lines after it are read as ever, however long the file.
constexpr std::size_t kMaxLineBytes = 1 << 16;
// What a line too long to be read stands as: a quote that is not closed,
// which no line of the layout has.
constexpr std::string_view kOverlongLine = "\"";
// What stands for a line too long to be read: kOverlongLine, except for
// the first line, whose first item alone tells the program's file from
// another's and is kept.
std::string_view OverlongLine(std::string_view line, bool first) {
    return first ? line.substr(0, kMaxLineBytes) : kOverlongLine;
}
// Lines past the layout's 148 are added lines at most; this many are looked
// at, the rest not.
constexpr int kMaxFileLines = 600;

// The byte-order mark of UTF-8.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// The bytes a file that holds nothing may hold after the mark.
constexpr std::string_view kNothing = " \t\r\n";

// Window sizes of the start without a usable file.
constexpr int kMissingWidth = 9600, kMissingHeight = 6600;
constexpr int kForeignWidth = 9585, kForeignHeight = 5910;

// ---------------------------------------------------------------------------
// Lines and items as they stand in the file.

// One item of a line: 'Q' a text between double quotes, 'B' a bare item (a
// number), 'X' an item that is neither (a quote not closed, text after the
// closing quote, a quote inside a bare item).
struct Item {
    char kind;
    std::string_view bytes;  // inside the quotes, or the bare item without blanks
};

struct FileLine {
    std::vector<Item> items;
    std::string shape;  // the kinds of its items in order, e.g. "QBBBB"
    // Its texts are UTF-8 (a file with the mark, or a line of one written
    // so: LineTypedInUtf8), not code page 932.
    bool utf8 = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The blanks of IsBlank, to trim an item by.
constexpr std::string_view kBlanks = " \t";

// Splits one line (without its line break) into items. Code page 932 never
// uses a quote, comma, CR or LF byte as the second byte of a character, so
// the line can be split on its bytes.
FileLine Tokenize(std::string_view line) {
    FileLine out;
    if (TrimmedView(line, kBlanks).empty()) return out;
    const std::size_t n = line.size();
    std::size_t i = 0;
    for (;;) {
        while (i < n && IsBlank(line[i])) ++i;
        Item item{'B', {}};
        if (i < n && line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                item = {'X', line.substr(i + 1)};
                i = n;
            } else {
                item = {'Q', line.substr(i + 1, close - i - 1)};
                i = close + 1;
                while (i < n && IsBlank(line[i])) ++i;
                if (i < n && line[i] != ',') {
                    item.kind = 'X';
                    i = std::min(line.find(',', i), n);
                }
            }
        } else {
            const std::size_t comma = std::min(line.find(',', i), n);
            item.bytes = TrimmedView(line.substr(i, comma - i), kBlanks);
            if (item.bytes.find('"') != std::string_view::npos) item.kind = 'X';
            i = comma;
        }
        out.items.push_back(item);
        out.shape += item.kind;
        if (i >= n) break;
        ++i;  // the comma; a comma at the end of the line leaves an empty item
    }
    return out;
}

struct RawLines {
    std::vector<std::string_view> lines;
    bool lastUnended = false;  // the last line has no line break after it
};

// Lines end with CR LF, as the program writes them; a lone LF or a lone CR
// (a file that went through another system's editor) ends a line too.
// Nothing after the last line break counts as a line unless it holds
// something.
RawLines SplitLines(std::string_view bytes) {
    RawLines out;
    std::size_t start = 0;
    while (start < bytes.size() && out.lines.size() < static_cast<std::size_t>(kMaxFileLines)) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (line.size() > kMaxLineBytes) line = OverlongLine(line, out.lines.empty());
        out.lines.push_back(line);
        if (last) {
            out.lastUnended = true;
            break;
        }
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return out;
}

// Whether a first line is the program's: its first item is the signature,
// between double quotes or bare up to its comma. Whatever follows the item
// on the line is damage of that line only, not a sign of another program's
// file.
bool StartsWithSignature(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    const std::size_t n = kSettingsSignature.size();
    if (!line.empty() && line.front() == '"')
        return line.size() >= n + 2 && line.substr(1, n) == kSettingsSignature &&
               line[n + 1] == '"';
    return TrimBlanks(line.substr(0, line.find(','))) == kSettingsSignature;
}

// A bare item that is wholly one number: sign, digits with at most one point,
// optional exponent. "12abc" is no number here, even though its leading
// number reads as 12: such an item is damage, not a value.
bool IsNumberText(std::string_view s) {
    s = TrimmedView(s, kBlanks);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t expStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == expStart) return false;
    }
    return i == s.size();
}

// The number of a text, when the text is one number within [min, max].
bool NumberIn(std::string_view s, double min, double max, double& value) {
    if (!IsNumberText(s)) return false;
    value = ReadNumberWithExponent(s);
    return std::isfinite(value) && value >= min && value <= max;
}

// ---------------------------------------------------------------------------
// The layout. Each table is described once, by a function that visits its
// lines and items in file order; the same description writes the file, reads
// it back with the checks of each item, and gives the line shapes by which a
// file with lost or extra lines is lined up with the layout.

// A text as the file keeps it in its UTF-8 form: each character that code
// page 932 holds as the code-page-932 form gives it back (so that a text
// reads back alike in either form), any other as it is.
std::string KeptForm(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view ch = text.substr(i, n);
        if (n > 1 && cp932::IsUtf8(ch) && !cp932::Representable(ch)) {
            out += ch;
        } else {
            out += cp932::AsStored(ch);
        }
        i += ch.size();
    }
    return out;
}

// Whether a text must be rewritten before it goes between the quotes (see
// Writer::WritableText): it holds a double quote or a control character.
bool TextNeedsRewriting(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return c == '"' || b < 0x20 || b == 0x7F;
    });
}

// Whether a path can stand between the quotes as it is.
bool PathKeptAsIs(std::string_view s) {
    return !TextNeedsRewriting(s) && cp932::IsUtf8(s);
}

// Whether every text can be written in code page 932.
class Holdable {
public:
    void Line() {}
    void Text(const std::string& s) {
        if (all && !cp932::Representable(s)) all = false;
    }
    void Int(const std::int16_t&, int, int) {}
    void Number(const double&, double, double) {}
    void NumText(const std::string& s, double, double) { Text(s); }
    // A path must come back as the very path, or it names another file. One
    // that cannot stand as it is is written as a text (Writer::Path).
    void Path(const std::string& s) {
        if (!PathKeptAsIs(s)) {
            Text(s);
        } else if (all && cp932::AsStored(s) != s) {
            all = false;
        }
    }
    bool all = true;
};

// Writes the items, in code page 932 or, when `utf8`, in UTF-8 after its mark.
class Writer {
public:
    explicit Writer(bool utf8) : utf8_(utf8) {
        if (utf8_) out_ += kUtf8Mark;
    }
    void Line() {
        if (open_) out_ += "\r\n";
        open_ = true;
        first_ = true;
    }
    // Straight into the file's bytes: a settings file holds some 300 items,
    // written at every exit.
    void Text(const std::string& s) {
        Separate();
        out_ += '"';
        if (utf8_) {
            out_ += KeptForm(NeedsRewriting(s) ? WritableText(s) : s);
        } else {
            out_ += NeedsRewriting(s) ? cp932::FromUtf8(WritableText(s)) : cp932::FromUtf8(s);
        }
        out_ += '"';
    }
    void Int(const std::int16_t& v, int, int) { Item(std::to_string(v)); }
    void Number(const double& v, double, double) { Item(IniNumStr(v)); }
    void NumText(const std::string& s, double, double) { Text(s); }
    // A path as it is: in the UTF-8 form each of its characters stays the
    // one it is, a look-alike that code page 932 holds included.
    void Path(const std::string& s) {
        if (!utf8_ || !PathKeptAsIs(s)) {
            Text(s);
            return;
        }
        Separate();
        out_ += '"';
        out_ += s;
        out_ += '"';
    }
    std::string Finish() {
        if (open_) out_ += "\r\n";
        open_ = false;
        return std::move(out_);
    }

    // The text as it goes between the quotes: no item may end early or break
    // its line, so quotes become full-width and control characters blanks.
    static bool NeedsRewriting(std::string_view s) { return TextNeedsRewriting(s); }
    static std::string WritableText(std::string_view s) {
        std::string out;
        out.reserve(s.size());
        for (char c : s) {
            const auto b = static_cast<unsigned char>(c);
            if (c == '"') {
                out += "”";
            } else if (b < 0x20 || b == 0x7F) {
                out += ' ';
            } else {
                out += c;
            }
        }
        return out;
    }

private:
    void Separate() {
        if (!first_) out_ += ',';
        first_ = false;
    }
    void Item(const std::string& s) {
        Separate();
        out_ += s;
    }
    bool utf8_;
    std::string out_;
    bool open_ = false;
    bool first_ = true;
};

// Records the shape of each line: 'Q' for a text, 'B' for a number.
class ShapeRecorder {
public:
    void Line() { shapes_.emplace_back(); }
    void Text(const std::string&) { shapes_.back() += 'Q'; }
    void Int(const std::int16_t&, int, int) { shapes_.back() += 'B'; }
    void Number(const double&, double, double) { shapes_.back() += 'B'; }
    void NumText(const std::string&, double, double) { shapes_.back() += 'Q'; }
    void Path(const std::string&) { shapes_.back() += 'Q'; }
    std::vector<std::string>& Shapes() { return shapes_; }

private:
    std::vector<std::string> shapes_;
};

// Reads the items of one table into a working copy. Every item is still
// taken by its position when an earlier one failed; `ok` tells whether the
// table was read whole with every item of its type and range.
class Reader {
public:
    // lines[k] is body line k (file line k + 2), or null when it could not be
    // matched to the layout for certain.
    Reader(const std::array<const FileLine*, kBodyLines>& lines, int firstFileLine)
        : lines_(lines), next_(firstFileLine - 2) {}

    void Line() {
        line_ = next_ >= 0 && next_ < kBodyLines ? lines_[next_] : nullptr;
        ++next_;
        item_ = 0;
        if (line_ == nullptr) ok = false;
    }
    // A text must be well-formed in the file's form: bytes that are no
    // character of it are damage, not a name to show and write back.
    void Text(std::string& s) {
        const Item* it = Next('Q');
        if (it == nullptr) return;
        if (line_->utf8) {
            if (!cp932::IsUtf8(it->bytes)) ok = false;
            s = std::string(it->bytes);
        } else {
            std::size_t undecodable = 0;
            s = cp932::ToUtf8(it->bytes, &undecodable);
            if (undecodable != 0) ok = false;
        }
    }
    void Int(std::int16_t& v, int min, int max) {
        const Item* it = Next('B');
        double d = 0;
        if (it == nullptr) return;
        if (!NumberIn(it->bytes, min, max, d) || d != std::trunc(d)) {
            ok = false;
            return;
        }
        v = static_cast<std::int16_t>(d);
    }
    void Number(double& v, double min, double max) {
        const Item* it = Next('B');
        double d = 0;
        if (it == nullptr) return;
        if (!NumberIn(it->bytes, min, max, d)) {
            ok = false;
            return;
        }
        v = d;
    }
    void Path(std::string& s) { Text(s); }
    // A text that the calculations read as a number: it must hold one.
    void NumText(std::string& s, double min, double max) {
        Text(s);
        double d = 0;
        if (!NumberIn(s, min, max, d)) ok = false;
    }

    bool ok = true;

private:
    const Item* Next(char kind) {
        if (line_ == nullptr || item_ >= line_->items.size()) {
            ok = false;
            return nullptr;
        }
        const Item* it = &line_->items[item_++];
        if (it->kind != kind) {
            ok = false;
            return nullptr;
        }
        return it;
    }

    const std::array<const FileLine*, kBodyLines>& lines_;
    int next_;
    const FileLine* line_ = nullptr;
    std::size_t item_ = 0;
};

constexpr int kI16Min = std::numeric_limits<std::int16_t>::min();
constexpr int kI16Max = std::numeric_limits<std::int16_t>::max();

struct Geometry {
    std::int16_t left = 0, top = 0, width = 0, height = 0;
};

struct RecentList {
    std::int16_t count = 0;
    std::array<std::string, 5> files;  // [0] unused
};

template <class Io, class G>
void VisitGeometry(Io& io, G& g) {
    io.Line();
    io.Int(g.left, kI16Min, kI16Max);
    io.Line();
    io.Int(g.top, kI16Min, kI16Max);
    io.Line();
    io.Int(g.width, 1, kI16Max);
    io.Line();
    io.Int(g.height, 1, kI16Max);
}

template <class Io, class R>
void VisitRecent(Io& io, R& r) {
    // Any count is taken here and bounded afterwards.
    io.Line();
    io.Int(r.count, kI16Min, kI16Max);
    for (int n = 1; n <= 4; ++n) {
        io.Line();
        io.Path(r.files[n]);
    }
}

template <class Io, class T>
void VisitRebarSpec(Io& io, T& t) {  // the ranges of the bar dialog
    for (auto& bar : t) {
        io.Line();
        io.Text(bar.Name);
        io.Number(bar.UnitMass, 0.001, 99.9);
        io.Number(bar.Diameter, 0.001, 99.9);
        io.Number(bar.Area, 0.0001, 99.99);
        io.Number(bar.Perimeter, 0.1, 99.9);
    }
}

template <class Io, class T>
void VisitRefValues(Io& io, T& rows) {  // one line per row: name, value
    for (auto& row : rows) {
        io.Line();
        io.Text(row.Name);
        io.Text(row.Value);
    }
}

template <class Io, class T>
void VisitUnitWeight(Io& io, T& t) {
    for (auto& group : t) VisitRefValues(io, group);
}

template <class Io, class N, class T>
void VisitAllowableStress(Io& io, N& names, T& t) {
    for (std::size_t s = 0; s < t.size(); ++s) {
        io.Line();
        io.Text(names[s]);
        for (auto& row : t[s]) {
            io.Line();
            io.Text(row.SigmaCk);
            io.Text(row.SigmaCa);
            io.Text(row.TauCa);
            io.Text(row.TauOa);
            io.Text(row.SigmaSa);
        }
    }
}

template <class Io, class T>
void VisitStirrup(Io& io, T& t) {  // the ranges of the stirrup dialog
    io.Line();
    io.Int(t.MinSpacing, 1, 999);
    io.Line();
    io.Int(t.MaxSpacing, 1, 999);
    io.Line();
    io.Int(t.SpacingStep, 1, 100);
    io.Line();
    io.Int(t.BarCount, 1, 99);
    io.Line();
    io.Int(t.MaxHalfDepth, 0, 1);
    // The calculations tell only 0 from any other value.
    io.Line();
    io.Int(t.ScFormula, kI16Min, kI16Max);
    io.Line();
    io.Int(t.BarIndex, 0, 11);
}

template <class Io, class T>
void VisitSnow(Io& io, T& t) {
    // The snow dialog's ordering rule can leave the first limit at -0.01.
    for (auto& limit : t.GradientLimit) {
        io.Line();
        io.NumText(limit, -0.01, 9.99);
    }
    for (auto& percent : t.DepthPercent) {
        io.Line();
        io.NumText(percent, 0, 100);
    }
}

template <class Io, class T>
void VisitRebarCount(Io& io, T& t) {  // the ranges of the count dialog
    for (int c = 0; c < 6; ++c) {
        io.Line();
        io.NumText(t.BoxOutDia[0][c], 0, 999);
        io.Line();
        io.NumText(t.BoxOutDia[1][c], 0, 999);
        io.Line();
        io.NumText(t.ClearSpacing[c], 0, 999);
        io.Line();
        io.NumText(t.Cover[c], 0, 999);
        io.Line();
        io.NumText(t.WidthClassMax[c], 101 + 2 * c, 990 + 2 * c);
    }
}

template <class Io, class T>
void VisitSpan(Io& io, T& t) {  // whole numbers 1 to 99, never a zero divisor
    for (int i = 0; i < 5; ++i) {
        for (auto* v : {&t.MmaxNum[i], &t.MmaxDen[i], &t.SmaxNum[i], &t.SmaxDen[i]}) {
            io.Line();
            io.Int(*v, 1, 99);
        }
    }
}

template <class Io, class T>
void VisitSteel(Io& io, T& t) {
    for (auto& row : t) {
        io.Line();
        io.Text(row.Name);
        io.Text(row.TauSa);
        io.Text(row.SigmaSa);
    }
}

template <class Io, class T>
void VisitPullOut(Io& io, T& t) {
    for (auto& group : t) VisitRefValues(io, group);
}

// (screen - size) / 2 to the nearest whole twip, halves to even, within the
// 16-bit range that the window position is kept in.
std::int16_t Centred(int screen, int size) {
    const long long d = static_cast<long long>(screen) - size;
    long long q = d / 2;
    if (d % 2 != 0) {
        // d / 2 lies halfway between two integers: take the even one.
        const long long lo = d < 0 ? q - 1 : q;
        q = lo % 2 == 0 ? lo : lo + 1;
    }
    return static_cast<std::int16_t>(std::clamp<long long>(q, kI16Min, kI16Max));
}

void DefaultGeometry(int screenW, int screenH, int width, int height) {
    WinLeft = Centred(screenW, width);
    WinTop = Centred(screenH, height);
    WinWidth = static_cast<std::int16_t>(width);
    WinHeight = static_cast<std::int16_t>(height);
}

void ClearRecent() {
    RecentCount = 0;
    for (auto& f : RecentFile) f.clear();
}

// The stirrup builder keeps ScFormula; at start-up that is 0, and a repeated
// load must give the same state as a fresh start.
void DefaultStirrups() {
    StirrupDefaults.ScFormula = 0;
    InitStirrupDefaults();
}

// ---------------------------------------------------------------------------
// The parts of the file, each stated once: the lines it takes, the name the
// engineer knows it by, how its items are visited, its check beyond the
// ranges of its items and its standard values. The reader, the writer, the
// line shapes by which the reader lines a file up, and the names of the
// parts that could not be read all come from the one table below.

// The file's lines as the reader takes a part from them: body line k is file
// line k + 2, null where no file line could be matched to it for certain.
using BodyLines = std::array<const FileLine*, kBodyLines>;

// What the standard values of a part rest on.
struct StandardContext {
    int screenWidthTwips = 0, screenHeightTwips = 0;
};

// A part's values as one value (State), taken from the program-wide
// variables (Get) and put back into them (Take) only when the whole part
// was read and passed its Check; Standard gives it its standard values.

struct WindowPart {
    using State = Geometry;
    static State Get() { return {WinLeft, WinTop, WinWidth, WinHeight}; }
    static void Take(State g) {
        WinLeft = g.left, WinTop = g.top, WinWidth = g.width, WinHeight = g.height;
    }
    template <class Io>
    static void Visit(Io& io, State& g) {
        VisitGeometry(io, g);
    }
    static bool Check(const State&) { return true; }
    static void Standard(const StandardContext& c) {
        DefaultGeometry(c.screenWidthTwips, c.screenHeightTwips, kMissingWidth, kMissingHeight);
    }
    static constexpr bool kTable = false;
};

struct RecentPart {
    using State = RecentList;
    static State Get() { return {RecentCount, RecentFile}; }
    static void Take(State r) {
        ClearRecent();
        // The count bounds every loop over the list: keep it within the
        // four entries and stop it at the first empty path, so that the
        // entries 1 to RecentCount are exactly the paths in use.
        int count = std::clamp<int>(r.count, 0, 4);
        for (int n = 1; n <= count; ++n) {
            if (r.files[n].empty()) {
                count = n - 1;
                break;
            }
        }
        RecentCount = static_cast<std::int16_t>(count);
        for (int n = 1; n <= count; ++n) RecentFile[n] = r.files[n];
    }
    template <class Io>
    static void Visit(Io& io, State& r) {
        VisitRecent(io, r);
    }
    static bool Check(const State&) { return true; }
    static void Standard(const StandardContext&) { ClearRecent(); }
    static constexpr bool kTable = false;
};

// A table held in one program-wide variable.
template <auto& Table>
struct TableOf {
    using State = std::remove_reference_t<decltype(Table)>;
    static State Get() { return Table; }
    static void Take(State t) { Table = std::move(t); }
    static bool Check(const State&) { return true; }
    static constexpr bool kTable = true;
};

struct RebarSpecPart : TableOf<RebarSpecTable> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitRebarSpec(io, t);
    }
    static void Standard(const StandardContext&) { InitRebarSpecTable(); }
};

struct UnitWeightPart : TableOf<UnitWeightTable> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitUnitWeight(io, t);
    }
    static void Standard(const StandardContext&) { InitUnitWeightTable(); }
};

// The names of the four standards and their allowable stresses.
struct AllowableStressPart {
    struct State {
        std::remove_reference_t<decltype(StandardName)> names;
        std::remove_reference_t<decltype(AllowableStressTable)> stresses;
    };
    static State Get() { return {StandardName, AllowableStressTable}; }
    static void Take(State s) {
        StandardName = std::move(s.names);
        AllowableStressTable = std::move(s.stresses);
    }
    template <class Io>
    static void Visit(Io& io, State& s) {
        VisitAllowableStress(io, s.names, s.stresses);
    }
    static bool Check(const State&) { return true; }
    static void Standard(const StandardContext&) { InitAllowableStressTable(); }
    static constexpr bool kTable = true;
};

struct StirrupPart : TableOf<StirrupDefaults> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitStirrup(io, t);
    }
    static bool Check(const State& t) { return t.MinSpacing <= t.MaxSpacing; }
    static void Standard(const StandardContext&) { DefaultStirrups(); }
};

struct SnowPart : TableOf<SnowRule> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitSnow(io, t);
    }
    static void Standard(const StandardContext&) { InitSnowRule(); }
};

struct RebarCountPart : TableOf<RebarCountRule> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitRebarCount(io, t);
    }
    static void Standard(const StandardContext&) { InitRebarCountRule(); }
};

struct SpanPart : TableOf<SpanCoefficients> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitSpan(io, t);
    }
    static void Standard(const StandardContext&) { InitSpanCoefficients(); }
};

struct PlateStressPart : TableOf<PlateStressTable> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitRefValues(io, t);
    }
    static void Standard(const StandardContext&) { InitPlateStressTable(); }
};

struct SteelStressPart : TableOf<SteelStressTable> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitSteel(io, t);
    }
    static void Standard(const StandardContext&) { InitSteelStressTable(); }
};

struct PullOutPart : TableOf<PullOutSafetyTable> {
    template <class Io>
    static void Visit(Io& io, State& t) {
        VisitPullOut(io, t);
    }
    static void Standard(const StandardContext&) { InitPullOutSafetyTable(); }
};

// One row of the table.
struct PartRow {
    // What the part is named by when it could not be read; the window's
    // rectangle has nothing: a damaged one costs the engineer nothing (the
    // window opens centred) and is named to nobody.
    std::optional<SettingsPart> part;
    const char* name;  // its settings dialog's or menu's name
    int firstLine;     // its first line, the signature line being line 1
    int lineCount;
    bool table;  // one of the standard tables, which InitAllTables builds
    void (*hold)(Holdable&);
    void (*write)(Writer&);
    void (*shape)(ShapeRecorder&);
    // Reads the part from the lines into a copy and takes the copy when it
    // was read whole and passed its check; otherwise gives the part its
    // standard values. Returns whether it was read.
    bool (*read)(const BodyLines&, int firstLine, const StandardContext&);
    void (*standard)(const StandardContext&);
};

template <class P>
PartRow Row(std::optional<SettingsPart> part, const char* name, int firstLine, int lineCount) {
    return PartRow{
        part,
        name,
        firstLine,
        lineCount,
        P::kTable,
        [](Holdable& io) {
            auto s = P::Get();
            P::Visit(io, s);
        },
        [](Writer& io) {
            auto s = P::Get();
            P::Visit(io, s);
        },
        [](ShapeRecorder& io) {
            auto s = P::Get();
            P::Visit(io, s);
        },
        [](const BodyLines& lines, int first, const StandardContext& c) {
            auto s = P::Get();
            Reader reader(lines, first);
            P::Visit(reader, s);
            if (reader.ok && P::Check(s)) {
                P::Take(std::move(s));
                return true;
            }
            P::Standard(c);
            return false;
        },
        [](const StandardContext& c) { P::Standard(c); },
    };
}

// The parts in file order; line 1 is the signature line. The standard
// values of the ten tables are given in this order too, for a file that is
// missing or another program's and by InitAllTables.
const std::vector<PartRow>& Parts() {
    static const std::vector<PartRow> rows = {
        Row<WindowPart>(std::nullopt, "", 2, 4),
        Row<RecentPart>(SettingsPart::RecentFiles, "最近使ったファイルの一覧", 6, 5),
        Row<RebarSpecPart>(SettingsPart::RebarSpec, "異形鉄筋の規格", 11, 12),
        Row<UnitWeightPart>(SettingsPart::UnitWeight, "単位体積重量", 23, 20),
        Row<AllowableStressPart>(SettingsPart::AllowableStress, "設計基準強度および許容応力度", 43,
                                 24),
        Row<StirrupPart>(SettingsPart::Stirrup, "スターラップの設定", 67, 7),
        Row<SnowPart>(SettingsPart::SnowRule, "設計積雪深の設定", 74, 5),
        Row<RebarCountPart>(SettingsPart::RebarCount, "主鉄筋本数の算出条件", 79, 30),
        Row<SpanPart>(SettingsPart::SpanCoefficients, "Mmax・Smax 算出式", 109, 20),
        Row<PlateStressPart>(SettingsPart::PlateStress, "プレートの許容曲げ応力度", 129, 5),
        Row<SteelStressPart>(SettingsPart::SteelStress, "鋼材の許容応力度", 134, 5),
        Row<PullOutPart>(SettingsPart::PullOutSafety, "引き抜きに対する安全率", 139, 10),
    };
    return rows;
}

// The line shapes of the layout after the signature line, from the parts'
// visits. Each part must take the lines the table gives it, one after the
// other up to the 148th: a table out of step with the visits would read
// every later part from the wrong lines, and the program stops at once.
const std::vector<std::string>& ExpectedShapes() {
    static const std::vector<std::string> shapes = [] {
        ShapeRecorder rec;
        int next = 2;
        for (const PartRow& row : Parts()) {
            const std::size_t before = rec.Shapes().size();
            row.shape(rec);
            if (row.firstLine != next ||
                rec.Shapes().size() - before != static_cast<std::size_t>(row.lineCount))
                std::abort();
            next += row.lineCount;
        }
        if (next != kBodyLines + 2) std::abort();
        return std::move(rec.Shapes());
    }();
    return shapes;
}

// ---------------------------------------------------------------------------
// Lining the file up with the layout.
//
// A line lost or added in the middle would shift every later line by one, and
// tables of the same line shape would then silently take their neighbours'
// values. The body lines are therefore lined up with the layout by their
// shapes, at the least cost: a line whose shape differs costs 1, a run of lost
// or added lines costs kGapOpen plus 1 per line. Opening a gap costs more than
// a damaged line, so one damaged line stays one damaged line, and a file that
// ends early is one gap at its end rather than many gaps scattered over it.
//
// When a lost or added line lies in a run of lines of one shape, its place
// cannot be known: the file is lined up once with the gaps as early and once
// as late as possible, and a layout line counts as read only when both agree
// on it and its shape fits. Every table that touches such a run gets its
// defaults.
//
// A file that ends early but is otherwise as written is not lined up by cost:
// the layout ends in runs of name-and-value lines, so the last lines of a file
// cut inside the unit weights could as well be the pull-out factors after a
// gap, and the two tracings would disagree on tables the file holds whole. A
// file that stops early is far likelier than one that lost a hundred lines in
// its middle, so lines that match the layout's first lines are taken as those.
constexpr int kGapOpen = 2;

// The layout's line shapes as small numbers, worked out once: the code of a
// shape is the first layout line of that shape, so that lining a file up
// compares numbers rather than texts, and a body line's shape is looked up
// among the few distinct shapes rather than all 147 lines.
struct ShapeCodes {
    std::array<int, kBodyLines> line{};                   // code of layout line i
    std::vector<std::pair<std::string_view, int>> kinds;  // each shape once, with its code

    // The code of a file line's shape; -1 for one the layout does not know,
    // which never matches.
    int Of(std::string_view shape) const {
        for (const auto& [s, code] : kinds)
            if (s == shape) return code;
        return -1;
    }
};

const ShapeCodes& LayoutShapeCodes() {
    static const ShapeCodes codes = [] {
        const auto& want = ExpectedShapes();
        ShapeCodes c;
        for (int i = 0; i < kBodyLines; ++i) {
            const int known = c.Of(want[i]);
            c.line[i] = known >= 0 ? known : i;
            if (known < 0) c.kinds.emplace_back(want[i], i);
        }
        return c;
    }();
    return codes;
}

}  // namespace

void InitAllTables() {
    for (const PartRow& row : Parts())
        if (row.table) row.standard(StandardContext{});
}

std::array<int, kBodyLines> settings_detail::LineUpShapes(
    const std::vector<std::string_view>& body) {
    const auto& want = ExpectedShapes();
    const int e = kBodyLines;
    const int m = static_cast<int>(body.size());
    std::array<int, kBodyLines> result;
    result.fill(-1);

    // The file as written, whole or cut short: no alignment needed.
    const int common = std::min(e, m);
    if (std::equal(want.begin(), want.begin() + common, body.begin())) {
        for (int i = 0; i < common; ++i) result[i] = i;
        return result;
    }

    // Least costs of lining up layout lines i.. with file lines j..: free
    // outside a gap, lost inside a run of lost layout lines, added inside a
    // run of added file lines (a gap that goes on costs no new opening). They
    // are worked out from the last lines back, one layout line after the
    // other, keeping two rows of them: what the tracing below needs of a pair
    // of lines is which steps from it lie on a least-cost path, a byte of
    // marks per pair.
    struct Costs {
        int free, lost, added;
    };
    enum : std::uint8_t {
        kDiag = 1,        // on to the next layout and file line
        kOpenLost = 2,    // a run of lost layout lines begins
        kOpenAdded = 4,   // a run of added file lines begins
        kLostEnds = 8,    // a run of lost lines may end here
        kAddedEnds = 16,  // a run of added lines may end here
    };
    // No path: far above any cost, and far enough below the largest int that
    // the sums below stay within it.
    constexpr int kNone = std::numeric_limits<int>::max() / 4;
    const ShapeCodes& codes = LayoutShapeCodes();
    std::vector<int> bodyCode(m);
    for (int j = 0; j < m; ++j) bodyCode[j] = codes.Of(body[j]);
    auto sub = [&](int i, int j) { return codes.line[i] == bodyCode[j] ? 0 : 1; };

    // Only pairs that can lie on a least-cost path are worked out. Lining
    // the lines up one to one and losing or adding the rest at the end costs
    // `bound`, so no least-cost path costs more. A path through a pair whose
    // file line stands k lines off its layout line has paid at least a gap
    // of k lines to get there (nothing when k is 0) and pays at least |k - d|
    // more gap lines to reach the ends, d being the file's surplus of lines:
    // a pair where that exceeds `bound` lies on no least-cost path, and a
    // step to it is never the least. On a damaged file this is the bulk of
    // the reader's work, and it keeps it to a band of pairs about the
    // diagonal, as wide as the damage.
    const int d = m - e;
    int bound = d == 0 ? 0 : kGapOpen + std::abs(d);
    for (int i = 0; i < std::min(e, m); ++i) bound += sub(i, i);
    auto reachable = [&](int k) {
        return (k == 0 ? 0 : kGapOpen + std::abs(k)) + std::abs(k - d) <= bound;
    };
    int kLo = 0, kHi = 0;  // the offsets j - i that can be reached; 0 always can
    while (kLo > -e && reachable(kLo - 1)) --kLo;
    while (kHi < m && reachable(kHi + 1)) ++kHi;

    const int w = m + 1;
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(e + 1) * w);
    auto marksAt = [&](int i, int j) { return marks[static_cast<std::size_t>(i) * w + j]; };
    std::vector<Costs> row(w, Costs{kNone, kNone, kNone}), below = row;
    for (int i = e; i >= 0; --i) {
        std::swap(row, below);
        const int jLo = std::max(0, i + kLo), jHi = std::min(m, i + kHi);
        // The neighbours outside the band have no path.
        if (jHi < m) row[jHi + 1] = {kNone, kNone, kNone};
        for (int j = jHi; j >= jLo; --j) {
            Costs& c = row[j];
            std::uint8_t& mark = marks[static_cast<std::size_t>(i) * w + j];
            if (i == e && j == m) {
                c = {0, 0, 0};
                mark = kLostEnds | kAddedEnds;
                continue;
            }
            const int diag = i < e && j < m ? sub(i, j) + below[j + 1].free : kNone;
            const int openLost = i < e ? kGapOpen + 1 + below[j].lost : kNone;
            const int openAdded = j < m ? kGapOpen + 1 + row[j + 1].added : kNone;
            c.free = std::min(diag, std::min(openLost, openAdded));
            c.lost = i < e ? std::min(c.free, 1 + below[j].lost) : c.free;
            c.added = j < m ? std::min(c.free, 1 + row[j + 1].added) : c.free;
            mark = static_cast<std::uint8_t>(
                (diag == c.free ? kDiag : 0) | (openLost == c.free ? kOpenLost : 0) |
                (openAdded == c.free ? kOpenAdded : 0) | (c.free == c.lost ? kLostEnds : 0) |
                (c.free == c.added ? kAddedEnds : 0));
        }
        if (jLo > 0) row[jLo - 1] = {kNone, kNone, kNone};
    }

    // Follows one least-cost path; map[i] is the file line of layout line i
    // when the two were lined up and their shapes agree, else -1.
    auto trace = [&](bool gapsEarly) {
        std::array<int, kBodyLines> map;
        map.fill(-1);
        enum { Free, Lost, Added } state = Free;
        int i = 0, j = 0;
        while (i < e || j < m) {
            const std::uint8_t at = marksAt(i, j);
            if (state == Lost) {
                if (at & kLostEnds) {
                    state = Free;
                } else {
                    ++i;
                }
                continue;
            }
            if (state == Added) {
                if (at & kAddedEnds) {
                    state = Free;
                } else {
                    ++j;
                }
                continue;
            }
            const bool diag = at & kDiag;
            const bool lost = at & kOpenLost;
            const bool added = at & kOpenAdded;
            if (diag && !(gapsEarly && (lost || added))) {
                if (sub(i, j) == 0) map[i] = j;
                ++i, ++j;
            } else if (lost) {
                state = Lost;
                ++i;
            } else {
                state = Added;
                ++j;
            }
        }
        return map;
    };
    const auto early = trace(true);
    const auto late = trace(false);
    for (int i = 0; i < e; ++i)
        if (early[i] >= 0 && early[i] == late[i]) result[i] = early[i];
    return result;
}

std::string settings_detail::LineShape(std::string_view line) {
    return Tokenize(line).shape;
}

const std::vector<std::string>& settings_detail::LayoutShapes() {
    return ExpectedShapes();
}

namespace {

std::array<const FileLine*, kBodyLines> LineUp(const std::vector<FileLine>& body) {
    std::vector<std::string_view> shapes;
    shapes.reserve(body.size());
    for (const FileLine& l : body) shapes.push_back(l.shape);
    const auto map = settings_detail::LineUpShapes(shapes);
    std::array<const FileLine*, kBodyLines> result{};
    for (int i = 0; i < kBodyLines; ++i)
        if (map[i] >= 0) result[i] = &body[map[i]];
    return result;
}

}  // namespace

std::string IniNumStr(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // 15 significant digits: d.dddddddddddddde±x.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view sci(buf, res.ptr - buf);
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.') digits += c;
    int exp = 0;
    const std::string_view expText = sci.substr(ePos + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0),
                    expText.data() + expText.size(), exp);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exp < -5 || exp >= 15) {
        // Very small or very large: mantissa and exponent, "1.5E-07", "1E+20".
        out += digits[0];
        if (digits.size() > 1) out += '.' + digits.substr(1);
        out += exp < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(exp));
        out += (e.size() < 2 ? "0" : "") + e;
    } else if (exp < 0) {
        // No zero before the point: .56, -.5, .0012.
        out += '.' + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
    } else {
        const std::size_t intLen = static_cast<std::size_t>(exp) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + '.' + digits.substr(intLen);
        }
    }
    return out;
}

std::string IniTextForm(std::string_view text) {
    return KeptForm(Writer::WritableText(text));
}

bool SettingsKeepPath(std::string_view path) {
    return PathKeptAsIs(path);
}

std::string SerializeSettings() {
    // Code page 932, the form both programs and every older file have, as
    // long as it holds every text; else UTF-8 after its mark, which both
    // programs read, so that a name with a character code page 932 has no
    // form for is kept rather than turned into "?".
    Holdable holdable;
    for (const PartRow& row : Parts()) row.hold(holdable);
    Writer writer(!holdable.all);
    writer.Line();
    writer.Text(kSettingsSignature);
    for (const PartRow& row : Parts()) row.write(writer);
    return writer.Finish();
}

namespace {
// Whether a line of a code-page-932 file was edited by hand with a tool that
// writes UTF-8 (a name typed in it): read as code page 932, its bytes would
// be other characters, shown and written back without a word. A line is
// taken for UTF-8 when it is well-formed UTF-8 throughout, every character
// of it has a code-page-932 form (the exit writes it in code page 932 then,
// as the rest), and it holds no character of two bytes in UTF-8 (Latin
// letters with marks, Greek, Cyrillic) unless it is no code page 932 at all.
// Japanese text in UTF-8 is characters of three bytes. Code page 932 text
// that is well-formed UTF-8 as well reads as characters of two bytes: every
// byte that starts one is a half-width katakana of code page 932 ("ﾂｰ" reads
// "°"), and a kanji's second byte with the next character's first makes one
// as well ("菫石土" reads "俐Γy"), far more often than a name typed in UTF-8
// mixes such characters with its kanji.
bool LineTypedInUtf8(std::string_view line) {
    if (!cp932::IsUtf8(line) || !cp932::Representable(line)) return false;
    const bool twoBytes = std::any_of(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xE0) == 0xC0;
    });
    if (!twoBytes) return true;
    std::size_t undecodable = 0;
    cp932::ToUtf8(line, &undecodable);
    return undecodable > 0;
}

SettingsStatus ReadSettingsBytes(std::string_view bytes, int screenWidthTwips,
                                 int screenHeightTwips, std::vector<SettingsPart>& unread);
}  // namespace

SettingsStatus LoadSettingsFromBytes(std::string_view bytes, int screenWidthTwips,
                                     int screenHeightTwips, std::vector<SettingsPart>* unread) {
    std::vector<SettingsPart> lost;
    const SettingsStatus status =
        ReadSettingsBytes(bytes, screenWidthTwips, screenHeightTwips, lost);
    if (unread != nullptr) *unread = std::move(lost);
    return status;
}

namespace {

// Every part its standard values, as for a file that is missing or another
// program's; the window as `width` × `height` twips centred on the screen.
void AllStandard(int screenWidthTwips, int screenHeightTwips, int width, int height) {
    const StandardContext context{screenWidthTwips, screenHeightTwips};
    for (const PartRow& row : Parts())
        if (!row.table) row.standard(context);
    InitAllTables();
    DefaultGeometry(screenWidthTwips, screenHeightTwips, width, height);
}

// Whether the texts of a file are UTF-8 rather than code page 932. A file
// of well-formed UTF-8 is read as UTF-8 when it says so by its mark or holds
// anything beyond ASCII: a text of code page 932 is well-formed UTF-8 only
// by a rare chance of its bytes, while an editor may well save the
// program's UTF-8 form without its mark. A file that is not well-formed
// UTF-8 throughout is damaged or code page 932: it is taken as the form
// most of its bytes beyond ASCII belong to, so that one spoilt byte in a
// UTF-8 file damages its own text rather than turning every other into
// other characters. A text that then does not fit the file's form is damage
// of its part (Reader::Text).
bool ReadAsUtf8(std::string_view bytes, bool marked) {
    if (cp932::IsUtf8(bytes)) {
        return marked || std::any_of(bytes.begin(), bytes.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    std::size_t inUtf8 = 0, outside = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (n > 1 && cp932::IsUtf8(bytes.substr(i, n))) {
            inUtf8 += n;
            i += n;
        } else {
            ++outside;
            ++i;
        }
    }
    return inUtf8 > outside;
}

SettingsStatus ReadSettingsBytes(std::string_view bytes, int screenWidthTwips,
                                 int screenHeightTwips, std::vector<SettingsPart>& unread) {
    // The program writes its UTF-8 form after the byte-order mark, and an
    // editor may save the file so, or drop the mark. The mark is no part of
    // the file and is skipped; the form of the rest is what its bytes are
    // (ReadAsUtf8). Quotes, commas and line breaks are single bytes in both
    // forms, so the lines split alike.
    const bool marked = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    const bool utf8 = ReadAsUtf8(bytes, marked);
    const RawLines split = SplitLines(bytes);
    const std::vector<std::string_view>& raw = split.lines;
    if (raw.empty() || !StartsWithSignature(raw[0])) {
        AllStandard(screenWidthTwips, screenHeightTwips, kForeignWidth, kForeignHeight);
        // A file that holds nothing lost nothing; whose it is decides what
        // that means (the start's).
        if (bytes.find_first_not_of(kNothing) == std::string_view::npos)
            return SettingsStatus::Empty;
        // A file that holds anything at all may be the engineer's settings
        // with a damaged first line: nothing of it could be read.
        unread = EverySettingsPart();
        return SettingsStatus::Foreign;
    }

    // The program ends every line with CR LF, so a file that stops short of
    // the layout without a line break was cut inside its last line. That line
    // is not read: a cut may take digits off a number ("125" to "12") and
    // leave a line of the right shape holding a wrong value. Only the 148th
    // line may lack its line break and still be whole, and it ends in a
    // quoted text whose cut shows in its shape.
    std::size_t bodyEnd = raw.size();
    if (split.lastUnended && bodyEnd > 1 && bodyEnd < static_cast<std::size_t>(kBodyLines) + 1)
        --bodyEnd;
    std::vector<FileLine> body;
    body.reserve(bodyEnd);
    for (std::size_t k = 1; k < bodyEnd; ++k) {
        body.push_back(Tokenize(raw[k]));
        body.back().utf8 = utf8 || LineTypedInUtf8(raw[k]);
    }
    const BodyLines lines = LineUp(body);

    // Each part stands on its own: one that cannot be read whole gets its
    // standard values, and no other does.
    const StandardContext context{screenWidthTwips, screenHeightTwips};
    for (const PartRow& row : Parts()) {
        if (!row.read(lines, row.firstLine, context) && row.part) unread.push_back(*row.part);
    }
    return SettingsStatus::Loaded;
}

// The lines of a settings file as the reader takes them, gathered from the
// file block by block: each line ends with "\n" (the last one only when the
// file ends it), one too long to be read stands as kOverlongLine, and no more
// than kMaxFileLines lines are taken. Whatever the file's length, no more
// than those lines are kept.
class LineGatherer {
public:
    // Takes the next bytes of the file; false once enough lines are taken.
    bool Take(std::string_view block) {
        while (!block.empty()) {
            if (afterCr_) {
                afterCr_ = false;
                if (block.front() == '\n') {  // the LF of a CR LF
                    block.remove_prefix(1);
                    continue;
                }
            }
            const std::size_t end = block.find_first_of("\r\n");
            // Of a line longer than kMaxLineBytes no more is kept than tells so.
            const std::string_view part = block.substr(0, end);
            if (line_.size() <= kMaxLineBytes)
                line_.append(part.substr(0, kMaxLineBytes + 1 - line_.size()));
            if (end == std::string_view::npos) break;
            afterCr_ = block[end] == '\r';
            block.remove_prefix(end + 1);
            EndLine();
            if (lines_ >= kMaxFileLines) return false;
        }
        return true;
    }
    // The lines taken; a last line without its line break is kept unended.
    std::string Finish() {
        if (!line_.empty()) out_ += Kept();
        line_.clear();
        return std::move(out_);
    }

private:
    std::string_view Kept() const {
        const std::string_view line = line_;
        return line.size() > kMaxLineBytes ? OverlongLine(line, lines_ == 0) : line;
    }
    void EndLine() {
        out_ += Kept();
        out_ += '\n';
        line_.clear();
        ++lines_;
    }
    std::string out_;
    std::string line_;
    int lines_ = 0;
    bool afterCr_ = false;
};

}  // namespace

SettingsStatus LoadSettings(const std::string& path, int screenWidthTwips, int screenHeightTwips,
                            std::vector<SettingsPart>* unread, std::string* reason) {
    // Taken before the reading, as of a design file: a write of another
    // program in between makes the exit ask rather than vouch for bytes
    // that were never read.
    SeeSettingsFile(path);
    if (unread != nullptr) unread->clear();
    if (reason != nullptr) reason->clear();
    LineGatherer lines;
    const FileReadResult file =
        ReadFileInBlocks(path, [&lines](std::string_view block) { return lines.Take(block); });
    std::string why;
    if (file.status == FileReadStatus::CannotOpen) {
        // A file that stands there but may not be read (its permissions, a
        // folder on the way that may not be searched) is no missing file:
        // it holds the engineer's settings, which this run cannot know, and
        // the exit must not write the standard values over them.
        why = file.error;
    } else if (file.status == FileReadStatus::NotAFile) {
        // Something the engineer put in the file's place (a folder, a pipe,
        // links in a circle) would refuse the exit's write all the same:
        // said at the start, and left as it is.
        struct stat target {};
        if (::stat(path.c_str(), &target) != 0) {
            why = SystemReason(errno);
        } else if (S_ISDIR(target.st_mode)) {
            why = SystemReason(EISDIR);
        } else {
            why = "通常のファイルではありません。";
        }
    } else if (file.status == FileReadStatus::Missing) {
        // A link that leads nowhere says where the file is to be made, which
        // the exit does, unless the folder it points into is not there.
        const std::string target = DanglingLinkTarget(path);
        struct stat folder {};
        const std::size_t slash = target.rfind('/');
        const std::string folderPath = slash == std::string::npos ? std::string(".")
                                       : slash == 0               ? std::string("/")
                                                                  : target.substr(0, slash);
        if (!target.empty() &&
            (::stat(folderPath.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))) {
            why = "リンク先 " + target + " のフォルダーがありません。";
        } else {
            AllStandard(screenWidthTwips, screenHeightTwips, kMissingWidth, kMissingHeight);
            return SettingsStatus::Missing;
        }
    }
    if (file.status == FileReadStatus::CannotOpen || !why.empty()) {
        AllStandard(screenWidthTwips, screenHeightTwips, kMissingWidth, kMissingHeight);
        SettingsFileSeen.leftAsIs = true;
        if (reason != nullptr) *reason = why;
        return SettingsStatus::Unreadable;
    }
    // A failed read: what came before the failure, judged line by line like
    // any other file.
    return LoadSettingsFromBytes(lines.Finish(), screenWidthTwips, screenHeightTwips, unread);
}

bool SettingsFileHoldsNothing(const std::string& path) {
    // Read block by block up to the first byte that is something: a file
    // of blank lines may be of any length.
    std::string head;  // the first bytes, as many as the mark has
    bool nothing = true;
    const FileReadResult file = ReadFileInBlocks(path, [&](std::string_view block) {
        const std::size_t taken = std::min(block.size(), kUtf8Mark.size() - head.size());
        head.append(block.substr(0, taken));
        block.remove_prefix(taken);
        nothing = block.find_first_not_of(kNothing) == std::string_view::npos;
        return nothing;
    });
    if (head == kUtf8Mark) head.clear();
    return file.status == FileReadStatus::Ok && nothing &&
           head.find_first_not_of(kNothing) == std::string::npos;
}

bool SaveSettings(const std::string& path, std::string* error) {
    ReplaceFailure failure;
    const std::string bytes = SerializeSettings();
    // A link that leads nowhere stands where the engineer put it to say
    // where the file is to be: the file is made there, and the link stays.
    if (ReplaceFile(path, bytes, &failure, DanglingLink::WriteAtTarget).empty()) {
        SettingsFileSeen = SettingsFileState{path, true, StampOfWritten(path, bytes), false};
        return true;
    }
    if (error != nullptr) {
        // The message names the file once; below it the step that failed and
        // the reason, or only why nothing was written to what is there.
        if (failure.step == ReplaceStep::NotAFile) {
            *error = path + " に設定を保存できません。\r通常のファイルではありません。";
            return false;
        }
        std::string step;
        switch (failure.step) {
            case ReplaceStep::CreateTemp:
                step = "一時ファイルを作成できません";
                break;
            case ReplaceStep::Rename:
                step = "ファイルを置き換えられません";
                break;
            case ReplaceStep::None:
            case ReplaceStep::Access:
            case ReplaceStep::Write:
            case ReplaceStep::NotAFile:
                step = "ファイルに書き込めません";
                break;
        }
        *error = path + " に設定を保存できません。\n" + step + ": " + SystemReason(failure.err);
    }
    return false;
}

bool SettingsChangedByAnotherWriter(const std::string& path) {
    if (SettingsFileSeen.path.empty() || SettingsFileSeen.path != path) return false;
    if (!SettingsFileSeen.existed) {
        // Nothing was there: a file that stands there now is another run's.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    return CompareWithStamp(SettingsFileSeen.stamp) == StampComparison::Changed;
}

SettingsSave SaveSettingsChecked(const std::string& path, bool checkFirst, std::string* error,
                                 int waitMs) {
    const SaveLock lock(path, waitMs);
    if (checkFirst &&
        (lock.HeldByAnother() || lock.Blocked() || SettingsChangedByAnotherWriter(path)))
        return SettingsSave::AskFirst;
    return SaveSettings(path, error) ? SettingsSave::Written : SettingsSave::Failed;
}

std::string SettingsPartName(SettingsPart part) {
    for (const PartRow& row : Parts())
        if (row.part == part) return row.name;
    return std::string();
}

std::vector<SettingsPart> EverySettingsPart() {
    std::vector<SettingsPart> parts;
    for (const PartRow& row : Parts())
        if (row.part) parts.push_back(*row.part);
    return parts;
}

std::string UnreadSettingsMessage(const std::string& path, const std::vector<SettingsPart>& unread,
                                  const DamagedCopy* kept) {
    std::string text = path + " の次の設定を読み取れなかったため、既定の値にしました。\r";
    for (const SettingsPart part : unread) text += "\r・" + SettingsPartName(part);
    if (kept == nullptr) return text;
    if (kept->earlier) {
        text += "\r\r元のファイルは、以前の起動で " + kept->path + " として残してあります。";
    } else if (!kept->path.empty()) {
        text += "\r\r元のファイルは " + kept->path + " として残しました。";
        if (kept->madeWhileAnotherCopied)
            text +=
                "\r別に起動した Talvo-SI が同じファイルの写しを作成中のまま終わらないため、"
                "待たずに作成しました。同じ内容の写しがもう一つ残ることがあります。";
    } else if (kept->notWritable) {
        text += "\r\rこのファイルには書き込めません。" + kept->error +
                "\r終了時にも、このファイルには何も書き込みません。";
    } else {
        // A damaged file is never replaced unless a copy of it stands.
        text += "\r\r元のファイルの写しを作成できません。" + kept->error +
                "\r終了時にも、このファイルには何も書き込みません。";
    }
    return text;
}

std::string UnreadableSettingsMessage(const std::string& path, const std::string& reason,
                                      bool keeps) {
    std::string text = path + " を読み取れません。";
    if (!reason.empty()) text += "\r" + reason;
    text += "\r\rこの実行では、すべての設定に既定の値を使います。";
    if (keeps) text += "\r終了時にも、このファイルには何も書き込みません。";
    return text;
}

std::string OutOfReachSettingsMessage(const std::string& userFile, const std::string& reason,
                                      const std::string& standardFile, bool keeps) {
    std::string text = userFile + " を読み取れません。";
    if (!reason.empty()) text += "\r" + reason;
    text += standardFile.empty()
                ? "\r\rこの実行では、すべての設定に既定の値を使います。"
                : "\r\rこの実行では、代わりに " + standardFile + " の標準値を使います。";
    if (keeps) text += std::string("\r") + kChangesNotKept;
    return text;
}

std::string NotMadeSettingsMessage(const std::string& userFile, const std::string& reason,
                                   const std::string& standardFile) {
    std::string text = userFile + " を作成できません。";
    if (!reason.empty()) text += "\r" + reason;
    text += standardFile.empty() ? "\r\rこの実行では、すべての設定に既定の値を使います。\r"
                                 : "\r\r設定は " + standardFile + " から読み込みましたが、";
    return text + kChangesNotKept;
}

std::string SettingsWriteRefusal(const std::string& path) {
    const int err = ReplaceRefusal(path);
    return err == 0 ? std::string() : SystemReason(err);
}

std::string NotKeptSettingsMessage(const std::string& path, const std::string& reason) {
    return path + " に書き込めません。\r" + reason + "\r\r設定は読み込みましたが、" +
           kChangesNotKept;
}

void SeeSettingsFile(const std::string& path) {
    struct stat st {};
    SettingsFileSeen =
        SettingsFileState{path, ::lstat(path.c_str(), &st) == 0, TakeFileStamp(path), false};
}

void LeaveSettingsAsIs(const std::string& path) {
    SettingsFileSeen.path = path;
    SettingsFileSeen.leftAsIs = true;
}

bool SettingsLeftAsIs(const std::string& path) {
    return SettingsFileSeen.leftAsIs && SettingsFileSeen.path == path;
}

}  // namespace talvo
