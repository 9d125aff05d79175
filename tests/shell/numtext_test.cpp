#include "shell/numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/case_names.h"
#include "support/scripted_messages.h"

namespace talvo {
namespace {

// --- reading the leading number ---------------------------------------------

struct ValCase {
    const char* text;
    double expected;
};

// The one reading of a text: the whole text, blanks aside, is one number or
// none; a calculation takes none as 0.
TEST(ReadNumber, TheWholeTextIsOneNumberOrNone) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"  12.5", 12.5},
        {"12.5  ", 12.5},
        {"\t7", 7},
        {"7\t", 7},
        {"\xE3\x80\x80"
         "8\xE3\x80\x80",
         8},  // full-width spaces about it
        {"-3", -3},
        {".5", 0.5},
        {"-.5", -0.5},
        {"5.", 5},
        {"0.1", 0.1},
        {"007", 7},
        // Full-width digits, point and signs read as the box folds them.
        {"１２", 12},
        {"２４.５", 24.5},
        {"6０.0", 60},
        {"－１．５", -1.5},
        // The minus sign is the character a file keeps for "－".
        {"−1.500", -1.5},
        {" −０.５", -0.5},
        {"−", std::nullopt},
        {"1−", std::nullopt},
        {"−−1", std::nullopt},
        // More digits than a double holds: the nearest double, or the
        // largest one past the range.
        {"12345678901234567890123", 12345678901234567890123.0},
        {"0.0000000000000000000000000123", 1.23e-26},
        {"00000000000000000000000000.5", 0.5},
        {std::string(400, '9'), DBL_MAX},
        {"-" + std::string(400, '9'), -DBL_MAX},
        {"0." + std::string(400, '0') + "1", 0},
        // Anything else in the text: no number.
        {"12.5abc", std::nullopt},
        {"abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"- 5", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        // A box refuses a plus as it is typed: stored, it holds no number.
        {"+4", std::nullopt},
        {"＋２", std::nullopt},
        {"+0.15", std::nullopt},
        {"＋０．１５", std::nullopt},
        {" +.5", std::nullopt},
        {"-+1", std::nullopt},
        {".", std::nullopt},
        {"-.", std::nullopt},
        {"1E3", std::nullopt},
        {"1e2", std::nullopt},
        {"1e300", std::nullopt},
        {"12E", std::nullopt},
        {"Err", std::nullopt},
        {"--1", std::nullopt},
        {"1-", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(NumVal(c.text), c.expected.value_or(0.0)) << '"' << c.text << '"';
        EXPECT_EQ(HoldsNumber(c.text), c.expected.has_value()) << '"' << c.text << '"';
    }
}

// The settings file's items may carry an exponent form; their reader
// takes the leading number with its exponent.
TEST(ReadNumberWithExponent, ReadsTheLeadingNumberAndItsExponent) {
    const ValCase cases[] = {
        {"1E3", 1000},      {"1e-3", 0.001},      {"2.5E+2", 250},
        {"12E", 12},        {"12E+", 12},         {"12Ex", 12},
        {"E5", 0},          {"12.5abc", 12.5},    {"1e-999", 0},
        {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX}, {"1e99999999999999999999", DBL_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadNumberWithExponent(c.text), c.expected) << '"' << c.text << '"';
    }
}

// --- plain number text ----------------------------------------------------

struct StrCase {
    double value;
    const char* expected;
};

TEST(NumStr, FifteenSignificantDigitsWithoutTrailingZeros) {
    const StrCase cases[] = {
        {0.56, "0.56"},
        {3, "3"},
        {-2.5, "-2.5"},
        {100, "100"},
        {0.05, "0.05"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        // Past fifteen digits the places are zeros; never an exponent, which
        // the one reading would take for no number.
        {9999999999999999.0, "10000000000000000"},
        {1e15, "1000000000000000"},
        {-1e20, "-100000000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {1e-15, "0.000000000000001"},
        {1.5e-16, "0.00000000000000015"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumStr(c.value), c.expected) << c.value;
    }
}

// An infinity or NaN has no number text: every writer gives a text that
// holds no number (the empty text of a value not worked out), never a 0
// that a check would pass.
TEST(NumberWriters, WriteNoNumberForAnInfinityOrNaN) {
    for (double v :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(NumStr(v), "");
        EXPECT_EQ(FormatPattern(v, " ##0.00"), "");
        EXPECT_EQ(RoundValue(v, 2, 1), "");
        EXPECT_EQ(RoundValue(v, 0, 0), "");
        EXPECT_FALSE(HoldsNumber(PadDecimal(v, 4)));
    }
}

// --- pattern formatting ---------------------------------------------------

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatPattern, RoundsHalvesAwayFromZeroOnTheDecimalText) {
    const PatternCase cases[] = {
        // Each of these lies just below the half in binary.
        {2.675, "0.00", "2.68"},
        {6.265, "0.00", "6.27"},
        {1.005, "0.00", "1.01"},
        {1.45, "0.0", "1.5"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.25, "0.0", "0.3"},
        {9.995, "0.00", "10.00"},
        {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
        {1.5, "0.000", "1.500"},
        {-0.004, "0.00", "0.00"},  // no minus on a value that rounds to zero
        {-0.0, "0", "0"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(FormatPattern, PlaceholdersBlanksAndMinus) {
    const PatternCase cases[] = {
        {12.5, " ##0.00", " 12.50"},
        {7, " ##0", " 7"},  // a "#" without a digit prints nothing
        {0.5, "  #0.0", "  0.5"},
        {1234, "#0", "1234"},  // more digits than places: the field
                               // grows
        {-12.5, "  ##0.0", "  -12.5"},
        {-1.5, "  ##0.0", "  -1.5"},
        {0, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(FormatPattern, TextIsReadAsOneNumber) {
    EXPECT_EQ(FormatPattern("  3.14159", "0.00"), "3.14");
    EXPECT_EQ(FormatPattern("2.675", "0.00"), "2.68");
    EXPECT_EQ(FormatPattern("abc", "0.0"), "0.0");
}

// --- the entry check ------------------------------------------------------

const char* const kInvalid = "値が正しくありません。";
const char* const kInteger =
    "入力値が有効精度を超えています。\r有効精度内（整数値）に変更してください。";
const char* const kDecimal1 =
    "入力値が有効精度を超えています。\r有効精度内（小数第1位）に変更してください。";
const char* const kDecimal2 =
    "入力値が有効精度を超えています。\r有効精度内（小数第2位）に変更してください。";
const char* const kRange100 = "値が有効範囲にありません。\r有効範囲（100～1000）";
const char* const kRange01 = "値が有効範囲にありません。\r有効範囲（0.1～99.9）";

struct CheckCase {
    const char* text;
    double min;
    double max;
    int decimals;
    const char* result;   // the rewritten text when accepted
    const char* message;  // the message when refused
};

class CheckValueTest : public ::testing::TestWithParam<CheckCase> {};

std::string CheckCaseName(const ::testing::TestParamInfo<CheckCase>& info) {
    return test::CaseName(info.param.text);
}

TEST_P(CheckValueTest, AcceptsInNormalFormOrRefusesWithItsMessage) {
    const CheckCase& c = GetParam();
    test::ScriptedMessages messages;
    if (c.message) {
        messages.Expect(c.message, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
    }
    std::string text = c.text;
    bool accepted = CheckValue(text, c.min, c.max, c.decimals);
    EXPECT_EQ(accepted, c.message == nullptr);
    if (accepted) {
        EXPECT_EQ(text, c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, CheckValueTest,
    ::testing::Values(
        CheckCase{"", 100, 1000, 0, "", nullptr},
        CheckCase{"１２．５", 0.1, 99.9, 1, "12.5", nullptr},
        CheckCase{"１００", 100, 1000, 0, "100", nullptr},
        CheckCase{"100", 100, 1000, 0, "100", nullptr},
        CheckCase{"1000", 100, 1000, 0, "1000", nullptr},
        CheckCase{"0.1", 0.1, 99.9, 1, "0.1", nullptr},
        CheckCase{"99.9", 0.1, 99.9, 1, "99.9", nullptr},
        CheckCase{"5.", 0, 100, 1, "5.0", nullptr}, CheckCase{"5．", 0, 100, 1, "5.0", nullptr},
        CheckCase{"007", 0, 100, 0, "7", nullptr}, CheckCase{".5", 0, 10, 1, "0.5", nullptr},
        CheckCase{"5", 0, 10, 2, "5.00", nullptr}, CheckCase{"2.67", 0, 10, 2, "2.67", nullptr},
        CheckCase{"-5", -10, 10, 0, "-5", nullptr}, CheckCase{"-0.5", -1, 1, 1, "-0.5", nullptr},
        CheckCase{"-0", -1, 1, 0, "0", nullptr},
        // No digit at all: reads as 0, written as the 0 of the pattern.
        CheckCase{"-", -10, 10, 0, "0", nullptr}, CheckCase{".", 0, 10, 1, "0.0", nullptr},
        CheckCase{"-.", -1, 1, 2, "0.00", nullptr}),
    CheckCaseName);

INSTANTIATE_TEST_SUITE_P(BadCharacters, CheckValueTest,
                         ::testing::Values(CheckCase{"1.2.3", -1e9, 1e9, 3, nullptr, kInvalid},
                                           CheckCase{"1.2．3", -1e9, 1e9, 3, nullptr, kInvalid},
                                           CheckCase{"１．２．３", -1e9, 1e9, 3, nullptr, kInvalid},
                                           CheckCase{"1-2", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"--1", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"+1", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"1E3", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"1,000", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"1 2", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{" 12", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"－1", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"abc", -1e9, 1e9, 0, nullptr, kInvalid},
                                           CheckCase{"1\xff", -1e9, 1e9, 0, nullptr, kInvalid},
                                           // The characters are checked before the range.
                                           CheckCase{"9999x", 100, 1000, 0, nullptr, kInvalid}),
                         CheckCaseName);

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, CheckValueTest,
    ::testing::Values(
        CheckCase{"99", 100, 1000, 0, nullptr, kRange100},
        CheckCase{"1001", 100, 1000, 0, nullptr, kRange100},
        // The range is checked before the decimals.
        CheckCase{"1000.5", 100, 1000, 0, nullptr, kRange100},
        CheckCase{"0.05", 0.1, 99.9, 1, nullptr, kRange01},
        CheckCase{"99.95", 0.1, 99.9, 1, nullptr, kRange01},
        CheckCase{"-", 100, 1000, 0, nullptr, kRange100},
        CheckCase{"-5", 0, 10, 0, nullptr, "値が有効範囲にありません。\r有効範囲（0～10）"},
        CheckCase{"0.5", 1, 2, 2, nullptr, "値が有効範囲にありません。\r有効範囲（1.00～2.00）"}),
    CheckCaseName);

INSTANTIATE_TEST_SUITE_P(TooManyDecimals, CheckValueTest,
                         ::testing::Values(CheckCase{"5.", 0, 100, 0, nullptr, kInteger},
                                           CheckCase{"5．", 0, 100, 0, nullptr, kInteger},
                                           CheckCase{"5.0", 0, 100, 0, nullptr, kInteger},
                                           CheckCase{"12.50", 0.1, 99.9, 1, nullptr, kDecimal1},
                                           CheckCase{"１２．５０", 0.1, 99.9, 1, nullptr,
                                                     kDecimal1},
                                           CheckCase{"12.345", 0, 100, 2, nullptr, kDecimal2}),
                         CheckCaseName);

// A box with a name is told by it, with what it takes: the range (its
// bounds in the entry's decimals) for a text that is no number or out of
// range, the decimals it keeps for too many.
TEST(CheckValue, ANamedEntryIsToldByNameWithWhatItTakes) {
    struct Named {
        const char* text;
        double min, max;
        int decimals;
        const char* message;
    };
    const Named cases[] = {
        {"1a", 1, 999, 0,
         "値が正しくありません。\rσsa には数値を入力してください。\r有効範囲（1～999）"},
        {"1000", 1, 999, 0,
         "値が有効範囲にありません。\rσsa "
         "には有効範囲内の値を入力してください。\r有効範囲（1～999）"},
        {"0.005", 0.01, 9.99, 2,
         "値が有効範囲にありません。\rσsa には有効範囲内の値を入力してください。\r"
         "有効範囲（0.01～9.99）"},
        {"12.5", 1, 999, 0,
         "入力値が有効精度を超えています。\rσsa は有効精度内（整数値）に変更してください。"},
        {"1.234", 0.01, 9.99, 2,
         "入力値が有効精度を超えています。\rσsa は有効精度内（小数第2位）に変更してください。"},
    };
    for (const Named& c : cases) {
        SCOPED_TRACE(c.text);
        test::ScriptedMessages messages;
        messages.Expect(c.message, MsgButtons::Ok, MsgIcon::Exclamation, MsgResult::Ok);
        std::string text = c.text;
        EXPECT_FALSE(CheckValue(text, c.min, c.max, c.decimals, "σsa"));
        EXPECT_TRUE(messages.AllShown());
    }
}

// --- rounding up and down -------------------------------------------------

struct RoundCase {
    double value;
    int digits;
    int mode;
    const char* expected;
};

TEST(RoundValue, UpTowardPlusAndDownTowardMinusInfinity) {
    const RoundCase cases[] = {
        {2.341, 1, 1, "2.4"},       {2.341, 1, 0, "2.3"},
        {2.341, 1, 2, "2.3"},  // any mode but 1 rounds down
        {2.0, 1, 1, "2"},           {-2.341, 1, 1, "-2.3"},
        {-2.341, 1, 0, "-2.4"},     {12.3, 0, 1, "13"},
        {0.1 + 0.2, 1, 1, "0.3"},   {9.99, 1, 1, "10"},
        {-9.99, 1, 0, "-10"},       {0.001, 2, 1, "0.01"},
        {-0.01, 1, 1, "0"},         {0.01, 1, 0, "0"},
        {123456.7, 0, 0, "123456"}, {0.1234567891, 9, 1, "0.12345679"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundValue(c.value, c.digits, c.mode), c.expected)
            << c.value << " digits " << c.digits << " mode " << c.mode;
    }
}

TEST(RoundValue, ValueOnTheGridStaysPut) {
    // Each of these times 10^digits lands just beside a whole number in binary.
    const RoundCase cases[] = {
        {1.1, 2, 1, "1.1"},   {0.29, 2, 0, "0.29"},   {4.35, 2, 0, "4.35"},   {0.57, 2, 0, "0.57"},
        {1.15, 2, 1, "1.15"}, {-4.35, 2, 1, "-4.35"}, {0.7 * 3, 1, 1, "2.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundValue(c.value, c.digits, c.mode), c.expected)
            << c.value << " digits " << c.digits << " mode " << c.mode;
    }
}

TEST(RoundValue, TextIsReadAsOneNumber) {
    EXPECT_EQ(RoundValue("2.341", 1, 1), "2.4");
    EXPECT_EQ(RoundValue(" 12.3", 0, 1), "13");
    EXPECT_EQ(RoundValue("abc", 2, 1), "0");
}

// --- fixed-width number text ----------------------------------------------

struct FormatCase {
    const char* text;
    int intDigits;
    int decDigits;
    const char* expected;
};

TEST(FormatNum, RightAlignsInItsPlaces) {
    const FormatCase cases[] = {
        {"", 3, 1, ""},
        {"150", 4, 0, " 150"},
        {"75", 4, 0, "  75"},
        {"1000", 4, 0, "1000"},
        {"12345", 4, 0, "12345"},
        {"12.5", 3, 2, " 12.50"},
        {"0.5", 3, 1, "  0.5"},
        {"  12.5", 3, 2, " 12.50"},
        {"2.675", 1, 2, "2.68"},
        {"5", 0, 1, "5.0"},
        {"abc", 3, 1, "  0.0"},
        // The blanks come from the unrounded value.
        {"9.96", 2, 1, " 10.0"},
        {" 10.0", 2, 1, "10.0"},
        // A negative value ignores places and decimals.
        {"-1.5", 3, 1, " -1.50"},
        {"-12.345", 5, 0, " -12.35"},
        {"-0.001", 3, 1, " 0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNum(c.text, c.intDigits, c.decDigits), c.expected)
            << '"' << c.text << "\" " << c.intDigits << " " << c.decDigits;
    }
}

// An entry's form keeps its decimals for a negative value too, whatever
// minus the text holds; otherwise it is FormatNum's.
TEST(FormatEntryNum, ANegativeValueKeepsTheEntrysDecimals) {
    const FormatCase cases[] = {
        {"-1.5", 5, 3, " -1.500"},     {"−1.500", 5, 3, " -1.500"},
        {"－１．５", 5, 3, " -1.500"}, {"-90", 5, 2, " -90.00"},
        {"-2.675", 3, 2, " -2.68"},    {"-12.5", 3, 0, " -13"},
        {"-0.0004", 5, 3, " 0.000"},   {"12.5", 3, 2, " 12.50"},
        {"0.5", 3, 3, "  0.500"},      {"", 3, 1, ""},
    };
    for (const auto& c : cases) {
        const std::string shown = FormatEntryNum(c.text, c.intDigits, c.decDigits);
        EXPECT_EQ(shown, c.expected) << '"' << c.text << "\" " << c.intDigits << " " << c.decDigits;
        // It reads back as the value rounded to the entry's decimals.
        if (!*c.text) continue;
        const std::string pattern =
            c.decDigits > 0 ? "0." + std::string(static_cast<std::size_t>(c.decDigits), '0') : "0";
        EXPECT_EQ(ReadNumber(shown), ReadNumber(FormatPattern(c.text, pattern))) << c.text;
    }
}

TEST(FormatNum, OwnOutputComesBackUnchanged) {
    const FormatCase cases[] = {
        {"150", 4, 0, nullptr},  {"12.5", 3, 2, nullptr},  {"0.5", 3, 1, nullptr},
        {"-1.5", 3, 2, nullptr}, {"12345", 4, 0, nullptr},
    };
    for (const auto& c : cases) {
        std::string once = FormatNum(c.text, c.intDigits, c.decDigits);
        EXPECT_EQ(FormatNum(once, c.intDigits, c.decDigits), once) << c.text;
    }
}

// --- decimal alignment ----------------------------------------------------

struct PadCase {
    const char* text;
    int width;
    const char* expected;
};

TEST(PadDecimal, LinesUpThePoints) {
    const PadCase cases[] = {
        {"12.5", 4, "  12.5"},  {"3", 4, "   3"},       {"12345.6", 4, "12345.6"},
        {"12345", 4, "12345"},  {"  7.25", 2, " 7.25"}, {"-1.5", 4, "  -1.5"},
        {"1.2.3", 4, " 1.2.3"},  // measured before the last point
        {"１.5", 3, "  １.5"},   // characters, not bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadDecimal(c.text, c.width), c.expected) << '"' << c.text << "\" " << c.width;
    }
}

// A number far wider than its place becomes a mark of the width a value
// that fits would take, which reads as no number; one that runs a digit or
// two over still stands whole, as FormatNum lets a carry grow the field.
TEST(FitToPlace, AValueTooWideForItsPlaceShowsAMarkOfThePlacesWidth) {
    const PadCase cases[] = {
        {"   12.5", 4, "   12.5"},
        {"123456.7", 4, "123456.7"},  // two over: whole
        {"1234567.8", 4, "******"},   // three over
        {" -12345", 4, " -12345"},    // the minus counts: two over
        {"-123456", 4, "****"},
        {"10000000000000000.0", 5, "*******"},
        {"1000000000000000000000", 6, "******"},
        {"１２３４５６７８.５", 3, "*****"},  // characters, not bytes
        {"12345678", 0, "12345678"},          // no place to fit
        {"12345678abc", 2, "12345678abc"},    // no number: as it stands
        {"", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitToPlace(c.text, c.width), c.expected) << '"' << c.text << "\" " << c.width;
    }
    // On a page: as wide as a value that fits with the same decimals, and no
    // number any reader would take.
    for (const std::string& wide :
         {std::string("10000000000000000"), "1" + std::string(300, '0') + ".25"}) {
        SCOPED_TRACE(wide);
        const std::string fits = PadDecimal(wide.find('.') == std::string::npos ? "7" : "7.25", 6);
        const std::string mark = PadDecimal(wide, 6);
        EXPECT_EQ(mark.size(), fits.size());
        EXPECT_FALSE(HoldsNumber(mark));
    }
}

TEST(PadDecimal, NumberIsWrittenAsPlainText) {
    EXPECT_EQ(PadDecimal(12.5, 4), "  12.5");
    EXPECT_EQ(PadDecimal(0.1 + 0.2, 3), "  0.3");
    EXPECT_EQ(PadDecimal(3.0, 2), " 3");
}

// --- blanks and full-width digits ---------------------------------------------

TEST(TrimBlanks, TakesOnlyHalfWidthBlanksOffBothEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},       {"   ", ""},        {"  1.5 ", "1.5"},
        {"a b", "a b"}, {"\t1\t", "\t1\t"}, {"\u3000積雪地 ", "\u3000積雪地"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimBlanks(text), trimmed) << text;
    EXPECT_EQ(TrimmedView("x-a-x", "x"), "-a-");
    EXPECT_EQ(TrimmedView(" \t\r\n", " \t\r\n"), "");
}

TEST(HalfWidthDigits, FoldsDigitsAndThePointOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"０１２３４５６７８９", "0123456789"},
        {"１．５", "1.5"},
        {"－１", "－1"},           // the full-width minus is not a digit
        {"Ｄ１０ 本", "Ｄ10 本"},  // other full-width letters stay
        {"12.5", "12.5"},
    };
    for (const auto& [text, folded] : cases) EXPECT_EQ(HalfWidthDigits(text), folded) << text;

    const std::string mixed = "１a";
    std::size_t at = 0;
    EXPECT_EQ(ReadHalfWidth(mixed, at), '1');
    EXPECT_EQ(at, 3u);
    EXPECT_EQ(ReadHalfWidth(mixed, at), 'a');
    EXPECT_EQ(at, 4u);
}

// --- every number text written reads back --------------------------------

// A value as the C library prints it to 15 significant digits: the whole
// number of those digits, scaled by a power of ten. The expectations below
// are worked on these digits as text, apart from the code under test.
struct Digits15 {
    bool negative = false;
    std::string digits;  // 15 of them
    int exp = 0;         // value = digits × 10^exp
};

Digits15 DigitsOf(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);
    Digits15 d;
    const char* p = buf;
    d.negative = *p == '-';
    if (d.negative) ++p;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    d.exp = std::atoi(p + 1) - 14;
    return d;
}

// The double nearest to the digits with their sign, by the C library.
double Parse(bool negative, const std::string& digits, int exp) {
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exp);
    return std::strtod(text.c_str(), nullptr);
}

// The 15 digits as a plain decimal text: what a stored text of the value is.
std::string PlainOf(const Digits15& d) {
    std::string s = d.digits;
    if (d.exp >= 0) {
        s += std::string(static_cast<std::size_t>(d.exp), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-d.exp);
        if (s.size() <= decimals) s.insert(0, decimals - s.size() + 1, '0');
        s.insert(s.size() - decimals, ".");
    }
    return (d.negative ? "-" : "") + s;
}

enum class Rounding { HalfAway, Up, Down };

// The 15 digits rounded to `places` decimals: halves away from zero, or
// directed toward plus (Up) or minus (Down) infinity.
double Rounded(const Digits15& d, int places, Rounding how) {
    if (d.exp >= -places) return Parse(d.negative, d.digits, d.exp);
    const auto drop = static_cast<std::size_t>(-places - d.exp);
    const std::size_t n = d.digits.size();
    std::string kept = drop >= n ? "0" : d.digits.substr(0, n - drop);
    const std::string rest =
        drop >= n ? std::string(drop - n, '0') + d.digits : d.digits.substr(n - drop);
    const bool cut = rest.find_first_not_of('0') != std::string::npos;
    bool up = false;
    switch (how) {
        case Rounding::HalfAway:
            up = rest[0] >= '5';
            break;
        case Rounding::Up:
            up = cut && !d.negative;
            break;
        case Rounding::Down:
            up = cut && d.negative;
            break;
    }
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(0, "1");
        } else {
            ++kept[i - 1];
        }
    }
    return Parse(d.negative, kept, -places);
}

// Values from 1E-6 to 1E+300 and their negatives: all digits of a double,
// and short decimals, whose halves and whole steps the roundings meet.
std::vector<double> SampleValues() {
    std::mt19937_64 gen(51404);
    std::uniform_real_distribution<double> magnitude(-6.0, 300.0);
    std::uniform_int_distribution<int> length(1, 15);
    std::uniform_int_distribution<int> digit(0, 9);
    std::bernoulli_distribution negative(0.5);
    std::vector<double> values = {1e-6, 1e15, 999999999999999.5, 1e16, 1.5e17, 1e300, 2.675, 0.5,
                                  1e22, 1e23};
    for (int i = 0; i < 3000; ++i) values.push_back(std::pow(10.0, magnitude(gen)));
    for (int i = 0; i < 3000; ++i) {
        const int n = length(gen);
        std::string m(1, static_cast<char>('1' + digit(gen) % 9));
        for (int k = 1; k < n; ++k) m += static_cast<char>('0' + digit(gen));
        if (n > 1 && digit(gen) < 3) m.back() = '5';
        std::uniform_int_distribution<int> scale(-(n - 1) - 6, 300 - n);
        values.push_back(Parse(false, m, scale(gen)));
    }
    for (double& v : values)
        if (negative(gen)) v = -v;
    return values;
}

// Every text the program writes for a value reads back, by the one reading,
// as the value that writer rounds it to: NumStr and PadDecimal to 15
// significant digits (PadDecimal, for pages, a mark for a value too wide), FormatPattern and
// FormatNum halves away from zero at their decimals (FormatNum two for a negative value),
// RoundValue up or down at its digits; the text forms of each read the plain text of the value.
TEST(NumberWriters, EveryTextWrittenReadsBackAsItsValue) {
    std::mt19937_64 gen(51405);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::uniform_int_distribution<int> places(1, 8);
    const std::pair<const char*, int> patterns[] = {
        {"0", 0},       {"0.0", 1},    {"0.00", 2},    {"0.000", 3},
        {" ##0.00", 2}, {"  #0.0", 1}, {"0.00000", 5},
    };
    int faults = 0;
    auto check = [&faults](const std::string& what, double value, const std::string& written,
                           double expected) {
        const std::optional<double> back = ReadNumber(written);
        if (back && *back == expected) return;
        if (++faults <= 10)
            ADD_FAILURE() << what << " of " << std::setprecision(17) << value << " wrote \""
                          << written << "\", expected to read " << expected;
    };
    for (double v : SampleValues()) {
        const Digits15 d = DigitsOf(v);
        const std::string text = PlainOf(d);
        const double whole = Parse(d.negative, d.digits, d.exp);
        check("NumStr", v, NumStr(v), whole);
        // A page's text: the value, or, where its integer part runs more than
        // two places past the width, a mark of stars that reads as none.
        const int width = places(gen);
        const std::string padded = PadDecimal(v, width);
        const std::size_t point = text.find('.');
        const std::size_t integer = point == std::string::npos ? text.size() : point;
        if (integer > static_cast<std::size_t>(width) + 2) {
            if (padded.find_first_not_of('*') != std::string::npos || HoldsNumber(padded))
                if (++faults <= 10)
                    ADD_FAILURE() << "PadDecimal of " << text << " wrote " << padded;
        } else {
            check("PadDecimal", v, padded, whole);
        }
        for (const auto& [pattern, n] : patterns) {
            const double expected = Rounded(d, n, Rounding::HalfAway);
            check(std::string("FormatPattern ") + pattern, v, FormatPattern(v, pattern), expected);
            check(std::string("FormatPattern of text ") + pattern, v, FormatPattern(text, pattern),
                  expected);
        }
        const int k = decimals(gen);
        for (int mode : {0, 1}) {
            const double expected = Rounded(d, k, mode == 1 ? Rounding::Up : Rounding::Down);
            const std::string how = " " + std::to_string(k) + " mode " + std::to_string(mode);
            check("RoundValue" + how, v, RoundValue(v, k, mode), expected);
            check("RoundValue of text" + how, v, RoundValue(text, k, mode), expected);
        }
        const int i = places(gen);
        check("FormatNum " + std::to_string(i) + "," + std::to_string(k), v, FormatNum(text, i, k),
              Rounded(d, d.negative ? 2 : k, Rounding::HalfAway));
    }
    EXPECT_EQ(faults, 0);
}

// --- one grammar ------------------------------------------------------------

// Texts of the characters a number text is made of and some it must not
// hold, read against the grammar written as a regular expression over the
// text with its full-width forms folded and its end blanks taken off: the one
// reading and NumberText agree with it on every text, and the value is the C
// library's reading of the folded text.
TEST(ReadNumber, FollowsTheGrammarOnGeneratedTexts) {
    const std::pair<const char*, const char*> pieces[] = {
        {"0", "0"},  {"1", "1"},  {"5", "5"},  {"9", "9"}, {"０", "0"}, {"７", "7"}, {".", "."},
        {"．", "."}, {"-", "-"},  {"－", "-"}, {"−", "-"}, {"+", "+"},  {"＋", "+"}, {" ", " "},
        {"　", " "}, {"\t", " "}, {"e", "e"},  {"a", "a"}, {"Ｅ", "E"},
    };
    const std::regex number(R"(-?([0-9]+\.?[0-9]*|\.[0-9]+))");
    std::mt19937_64 gen(51406);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 8);
    int faults = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        std::string folded;
        for (int n = length(gen); n > 0; --n) {
            const auto& [piece, half] = pieces[pick(gen)];
            text += piece;
            folded += half;
        }
        const std::size_t from = folded.find_first_not_of(' ');
        const std::string trimmed =
            from == std::string::npos
                ? std::string()
                : folded.substr(from, folded.find_last_not_of(' ') - from + 1);
        const bool holds = std::regex_match(trimmed, number);
        const double expected = holds ? std::strtod(trimmed.c_str(), nullptr) : 0.0;
        const std::optional<double> read = ReadNumber(text);
        std::string clean;
        const bool numberText = NumberText(text, clean);
        if (read.has_value() == holds && (!holds || *read == expected) && numberText == holds &&
            (!holds || clean == trimmed))
            continue;
        if (++faults <= 10)
            ADD_FAILURE() << '"' << text << "\" read " << ReadNumber(text).value_or(-999)
                          << ", NumberText " << numberText << " \"" << clean << "\"";
    }
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace talvo
