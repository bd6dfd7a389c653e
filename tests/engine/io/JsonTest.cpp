/*
 * Parses short texts and reads them through Json values taken from a JsonDocument. A failed read
 * does not stop the reader: it gives a neutral value, and the document keeps the first fault
 * together with the path to the value. Callers can therefore read everything first and ask for the
 * fault once at the end. Reading a member also marks it, which lets refuseUnreadMembers find
 * misspelt or doubled ones afterwards.
 */
#include "engine/io/Json.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::StartsWith;

TEST(Json, ReadsEachKindAndFallsBackOnlyForWhatIsMissing) {
    // The three bytes in front are a UTF-8 byte order mark, which has to be skipped.
    const auto document = JsonDocument::parse(
        "\xef\xbb\xbf"
        R"({"on": true, "id": 9007199254740993, "at": [1, -2.5], "tint": "#Ff8000", "name": "a\u0000\u00e9"})");
    const Json root = document.root();
    EXPECT_TRUE(root["on"].flagOr(false));
    // This is 2^53 + 1, which a double cannot hold; read by way of one it would end in 2.
    EXPECT_EQ(root["id"].integer64(), 9007199254740993);
    EXPECT_EQ(root["at"].point(), Vec2(1, -2.5f));
    EXPECT_EQ(root["tint"].colour(), (Colour{255, 128, 0}));
    EXPECT_EQ(root["name"].text(), "a\0é"s);
    // Each step into something missing gives another missing value, so the fallback is reached
    // without a fault.
    EXPECT_EQ(root["no"]["such"][3].integerOr(7), 7);
    EXPECT_EQ(document.fault(), "");
}

TEST(Json, TheFirstFaultSaysWhereAndWhat) {
    // Every value is put under the member "a", hence the paths. A fallback serves only for a
    // missing value: the wrong kind is a fault even for integerOr and textOr. 2147483648 is one
    // more than an int holds, and -1e300 fits a double but not a float.
    const struct {
        const char* value;
        void (*read)(const Json&);
        const char* fault;
    } cases[] = {
        {"[1, {\"b\": \"2\"}]", [](const Json& a) { a[1]["b"].integer(); },
         "a[1].b: expected a whole number"},
        {"{}", [](const Json& a) { a["b"][2]["c"].text(); }, "a.b[2].c: missing"},
        {"[0]", [](const Json& a) { a[1].flag(); }, "a[1]: missing"},
        {"3", [](const Json& a) { a["b"].integerOr(0); }, "a: expected an object"},
        {"null", [](const Json& a) { a.textOr(""); }, "a: expected a text"},
        {"[1]", [](const Json& a) { a.point(); }, "a: expected a list of 2"},
        {"1.5", [](const Json& a) { a.integer(); }, "a: expected a whole number"},
        {"2147483648", [](const Json& a) { a.integer(); }, "a: expected a whole number"},
        {"9223372036854775808", [](const Json& a) { a.integer64(); }, "a: expected a whole number"},
        {"-1e300", [](const Json& a) { a.number(); }, "a: expected a smaller number"},
        {"\"#12345g\"", [](const Json& a) { a.colour(); }, "a: expected a colour as #rrggbb"},
        {"\"up\"",
         [](const Json& a) {
             a.oneOf<int>({{"down", 1}});
         },
         "a: \"up\" is not known"},
    };
    for (const auto& row : cases) {
        const auto document = JsonDocument::parse("{\"a\": "s + row.value + "}");
        row.read(document.root()["a"]);
        // A later fault must not replace the first, which is usually the cause.
        document.root().refuse("a later fault");
        EXPECT_EQ(document.fault(), row.fault);
    }
}

TEST(Json, TextThatIsNoDocumentIsAFaultAndSafeToRead) {
    // Half a million open brackets break off as a syntax fault; with their closing brackets they
    // are valid JSON and refused for depth alone. Neither may exhaust the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is empty"},
        {"{\n\"a\": 1,\n}", "line 3: "},
        {"{} {}", "line 1: "},
        {"{}\0junk"s, "it holds a zero byte"},
        {"\xef", "line 1: "},
        {"[1e999]", "line 1: "},
        {"[NaN]", "line 1: "},
        {std::string(500'000, '['), "line 1: "},
        {std::string(500'000, '[') + std::string(500'000, ']'), "it is nested too deeply"},
    };
    for (const auto& [text, fault] : cases) {
        const auto document = JsonDocument::parse(text);
        // Reading a document that failed to parse gives neutral values and leaves the parser's
        // fault in place.
        EXPECT_EQ(document.root()[0]["a"].point(), Vec2(0));
        document.refuseUnreadMembers();
        EXPECT_THAT(document.fault(), StartsWith(fault)) << text.substr(0, 20);
    }
    EXPECT_EQ(JsonDocument::load("absent.json").fault(), "not found");
}

TEST(Json, NoNumberHoweverWrittenComesOutWild) {
    const std::string zeros(400, '0');
    for (const std::string& number :
         {"1" + zeros, "0." + zeros + "1", "1e-99999999999"s, "1.25e-2147483647"s, "0.001e-2147483646"s,
          "0e99999999999"s, "9.9e308"s, "0.000000000001e-2147483639"s, "1" + zeros + "e-400"}) {
        const auto document = JsonDocument::parse(number);
        // Holds for each row: the tiny ones come out near 0, those too large are refused and read
        // as 0, and 10^400 times 10^-400 is 1. Infinity and NaN both fail the comparison.
        EXPECT_LE(std::abs(document.root().number()), 1) << number;
    }
    // The digits after "e-" stand in a text, behind an escaped quote, and must not be taken for an
    // exponent.
    EXPECT_TRUE(JsonDocument::parse(R"([1e-7, "an id, \"e-1234567890"])").ok());
}

TEST(Json, AMemberThatNobodyReadCanBeRefused) {
    const auto faultOf = [](std::string_view text) {
        const auto document = JsonDocument::parse(text);
        // Looking up "size" marks it as read, and the fallback lets an item go without it.
        for (const Json& item : document.root()["list"].items()) item["size"].integerOr(0);
        document.refuseUnreadMembers();
        return document.fault();
    };
    EXPECT_EQ(faultOf(R"({"list": [{"size": 1}, {}]})"), "");
    EXPECT_EQ(faultOf(R"({"list": [{"size": 1}, {"sise": 2}]})"), "list[1].sise: unknown member");
    // A lookup reaches only one of two equal names, so the other stays unread and is refused.
    EXPECT_EQ(faultOf(R"({"list": [{"size": 1, "size": 2}]})"), "list[0].size: unknown member");
}

}  // namespace
