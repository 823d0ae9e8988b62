/*
 * Tables of inputs and expected strings for number, time, encoding and path formatting. The
 * fixture sets the separators on the current device first, so results do not hang on the machine's
 * locale. Names that begin with TID_ appear untranslated in the expected text.
 */
#include "foundation/text/StringUtils.h"
#include "foundation/text/TimeUtils.h"
#include "platform/Device.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

using namespace StringUtils;
using namespace TimeUtils;

class TextTest : public EngineTest {
protected:
    TextTest() { UseSeparators(".", ","); }

    static void UseSeparators(const char* decimal, const char* group) {
        Device::Current().decimalSeparator = decimal;
        Device::Current().groupSeparator = group;
    }

    static void ExpectAll(const std::vector<std::pair<std::string, std::string>>& cases) {
        for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    }
};

TEST_F(TextTest, Numbers) {
    // Halves round away from zero, so 2.5 gives 3. Grouping follows rounding and trailing zeros
    // go, which turns 999.999 into 1,000. A negative that rounds to zero loses its sign, and the
    // 1e6 limit keeps 2e9 in millions.
    ExpectAll({{FormatNumber(-1234567), "-1,234,567"},
               {FormatNumber(7, 4, false), "0007"},
               {FormatNumber(2.5, 0), "3"},
               {FormatNumber(999.999, 2), "1,000"},
               {FormatNumber(-0.001, 2, 1, true, true), "0.00"},
               {FormatBigNumber(1500, 1), "1.5K"},
               {FormatBigNumber(999, 1), "999"},
               {FormatBigNumber(-2500000, 0), "-2.5M"},
               {FormatBigNumber(2e9, 0, 0, 1e6), "2,000M"},
               {MultiplierToPercentageIncrease(0.75f, true), "-25%"},
               {MultiplierToPercentage(0.005f), "0.5%"},
               {FormatFileSize(1536, 1), "1.5 TID_GEN_FILESIZE_KB"},
               {GenerateFormattingString(2, 1, true, false), "#,0.##"}});
    UseSeparators(",", ".");
    EXPECT_EQ(FormatNumber(1234.5, 2), "1.234,5");
}

TEST_F(TextTest, Durations) {
    const auto countdown = [](double seconds) {
        return FormatTime(seconds, EFormat::ABBREVIATIONS_WITHOUT_0_VALUES, 3, EPrecision::DAYS);
    };
    // Zero parts are skipped unless nothing else is left, and at most three parts are shown: 90061
    // is 1d 1h 1m 1s and loses its second.
    ExpectAll({{countdown(3725), "1h 2m 5s"},
               {countdown(3605), "1h 5s"},
               {countdown(3600), "1h"},
               {countdown(0), "0s"},
               {countdown(90061), "1d 1h 1m"},
               {countdown(-1.5), "-2s"},
               {FormatTime(90061, EFormat::DIGITS, 4, EPrecision::DAYS), "1 01:01:01"},
               {FormatTime(65, EFormat::DIGITS_0_PADDING, 3, EPrecision::HOURS, true), "00:01:05"},
               {FormatTime(60, EFormat::WORDS, 2), "1 TID_GEN_TIME_MINUTE 0 TID_GEN_TIME_SECONDS"}});
    // Two units are kept, a day and an hour: 86400 + 3600 = 90000.
    EXPECT_EQ(RoundSeconds(90061, 2), 90000);
    EXPECT_EQ(DateToTimestamp({2001, 9, 9, 1, 46, 40}), 1'000'000'000);
    // The flag reads the number as milliseconds; the odd 999 are dropped, not rounded up.
    EXPECT_EQ(TimestampToDate(1'000'000'000'999, true), (Date{2001, 9, 9, 1, 46, 40}));
}

TEST_F(TextTest, EncodingsAndPaths) {
    const std::string assets = Engine::Options().assetFolders.back();
    // A character beyond four hex digits becomes a surrogate pair. Malformed escapes stay as
    // written, and half a pair decodes to the replacement character. In the URL the later a wins,
    // and its value ends at the second equals sign.
    ExpectAll({{EncodeNonAsciiCharacters("é😀"), R"(\u00e9\ud83d\ude00)"},
               {DecodeEncodedNonAsciiCharacters(R"(a\u00E9\ud83d\ude00)"), "aé😀"},
               {DecodeEncodedNonAsciiCharacters(R"(\u00zz\u12)"), R"(\u00zz\u12)"},
               {DecodeEncodedNonAsciiCharacters(R"(\ud83d!)"), "�!"},
               {GetString(GetBytes("né", false), false), "né"},
               {FirstLetterToUpper("élan"), "Élan"},
               {GetURLParams("http://x?a=1&b&a=2=3").at("a"), "2"},
               {FormatPath(assets + "\\Resources\\UI\\a.svg", PathFormat::RESOURCES_ROOT_WITHOUT_EXTENSION), "UI/a"},
               {FormatPath(assets + "/a.svg", PathFormat::PROJECT_ROOT), "Assets/a.svg"}});
    // This is the standard CRC-32 of these three bytes, 0x352441C2.
    EXPECT_EQ(CRC32(GetBytes("abc", true)), 891568578);
}

}  // namespace
}  // namespace smudgery
