/*
 * Turns JSON text into a tree that is checked before reading begins, and lets readers walk it
 * without handling errors at each step. The places handed out point into content shared with the
 * document; a failed step gives a place without a value, and a failed read gives a neutral value.
 * Trouble ends in a single fault text: the first one is kept, and its path is searched for by the
 * value's address. Member lookups also leave marks in the content, from which an unread member can
 * be named at the end.
 */
#include "engine/io/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/io/Files.h"

namespace engine {

// Places point straight into this, so it stays at one address on the heap while the JsonDocument
// that owns it is moved.
struct JsonContent {
    rapidjson::Document document;
    // Set once by parse. A fault that a reader adds later leaves it alone, so root() keeps its
    // value and reading can go on.
    bool parsed = false;
    std::string fault;
    // Repeated names count one by one: {"a":1,"a":2} has two members.
    std::size_t memberCount = 0;
    // With repeats, which are cheaper to sort out at the end than to keep out on every read.
    std::vector<const void*> readMembers;
};

namespace {

using Value = rapidjson::Value;

// Readers recurse, and so does the search for a fault's place.
constexpr int kDeepestNesting = 100;
// Far beyond any real figure, and small enough that sums and products of a few stay finite.
constexpr double kLargestNumber = 1e9;

// Takes the void pointer back as a Value, so it must have been made from a pointer to Value and
// not from one to Document.
const Value& valueAt(const void* place) {
    return *static_cast<const Value*>(place);
}

std::string_view viewOf(const Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

// Leading zeros count too, so 1e-000000005 is refused, while the eight digits of 1e-12345678 pass.
constexpr std::size_t kTooManyDigits = 9;

bool startsWithManyDigits(std::string_view text) {
    const auto digits = text.substr(0, kTooManyDigits);
    return digits.size() == kTooManyDigits && digits.find_first_not_of("0123456789") == digits.npos;
}

// A quick look for what may be such an exponent, in texts too, so that most documents need no closer one.
bool mayHaveAbsurdExponent(std::string_view text) {
    for (std::size_t at = text.find('-'); at != text.npos; at = text.find('-', at + 1)) {
        if (at > 0 && (text[at - 1] == 'e' || text[at - 1] == 'E') &&
            startsWithManyDigits(text.substr(at + 1)))
            return true;
    }
    return false;
}

// An exponent near the least int overflows inside the parser, which then reads far outside a table.
bool hasAbsurdExponent(std::string_view text) {
    if (!mayHaveAbsurdExponent(text)) return false;
    bool inText = false;
    // Here i is one past c, so substr(i) starts right behind it and not beyond the end. A
    // backslash moves i over the character it escapes, so an escaped quote does not end the text.
    for (std::size_t i = 1; i <= text.size(); ++i) {
        const char c = text[i - 1];
        if (c == '"') inText = !inText;
        if (c == '\\') ++i;
        if (!inText && (c == 'e' || c == 'E') && text.substr(i).starts_with('-') &&
            startsWithManyDigits(text.substr(i + 1)))
            return true;
    }
    return false;
}

// Counts the members on the way, so that a document whose members have all been read need not be searched.
bool nestsDeeperThan(const Value& value, int levels, std::size_t& members) {
    // The root comes with 100 levels and each step down takes one, so the hundredth nested
    // container passes and the next is refused. Stopping at zero bounds this recursion as well.
    if (value.IsArray()) {
        if (levels == 0) return true;
        for (const Value& item : value.GetArray()) {
            if (nestsDeeperThan(item, levels - 1, members)) return true;
        }
    } else if (value.IsObject()) {
        if (levels == 0) return true;
        members += value.MemberCount();
        for (const auto& member : value.GetObject()) {
            if (nestsDeeperThan(member.value, levels - 1, members)) return true;
        }
    }
    return false;
}

// The path of the first value below `from` that passes the test, which is also told whether it is a member.
template <class Test>
std::optional<std::string> findPath(const Value& from, const Test& test, bool isMember = false) {
    // An empty path means "found here", nullopt means "nowhere below". Each caller puts its own
    // step in front, so the empty path grows to [3], then .tiles[3], then .board.tiles[3].
    if (test(from, isMember)) return "";
    if (from.IsArray()) {
        for (rapidjson::SizeType i = 0; i < from.Size(); ++i) {
            if (auto rest = findPath(from[i], test)) return fmt::format("[{}]{}", i, *rest);
        }
    } else if (from.IsObject()) {
        for (const auto& member : from.GetObject()) {
            if (auto rest = findPath(member.value, test, true))
                return fmt::format(".{}{}", viewOf(member.name), *rest);
        }
    }
    return std::nullopt;
}

// Makes "board.width: missing" from .board.width and its reason. A fault at the root has no path,
// so the reason stands alone.
std::string describe(std::string_view path, std::string_view reason) {
    if (path.starts_with('.')) path.remove_prefix(1);
    return path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason);
}

}  // namespace

bool Json::isObject() const {
    return exists() && valueAt(value_).IsObject();
}

bool Json::isList() const {
    return exists() && valueAt(value_).IsArray();
}

bool Json::isFlag() const {
    return exists() && valueAt(value_).IsBool();
}

bool Json::isText() const {
    return exists() && valueAt(value_).IsString();
}

bool Json::isNumber() const {
    return exists() && valueAt(value_).IsNumber();
}

// Goes by 64 bits, so integer() may still refuse what passes here, such as 3000000000.
bool Json::isInteger() const {
    return exists() && valueAt(value_).IsInt64();
}

// Keeps the last real value and adds each further step to the rest of the path. Without a board,
// ["board"]["width"] ends up holding the root and .board.width.
Json Json::missing(std::string step) const {
    Json place(*content_, nullptr);
    place.lastFound_ = exists() ? value_ : lastFound_;
    place.restOfPath_ = restOfPath_.empty() ? std::move(step) : restOfPath_ + step;
    return place;
}

Json Json::operator[](std::string_view member) const {
    // A place without a value does not get as far as expect, so looking further from it is no
    // fault.
    if (exists() && expect(isObject(), "an object")) {
        for (const auto& candidate : valueAt(value_).GetObject()) {
            if (viewOf(candidate.name) != member) continue;
            // The first of several members with the same name is taken. The others stay unread,
            // unless members() goes over them.
            content_->readMembers.push_back(&candidate.value);
            return {*content_, &candidate.value};
        }
    }
    return missing(std::string(".").append(member));
}

Json Json::operator[](std::size_t index) const {
    if (exists() && expect(isList(), "a list") && index < valueAt(value_).Size()) {
        return {*content_, valueAt(value_).Begin() + index};
    }
    return missing("[" + std::to_string(index) + "]");
}

bool Json::flag() const {
    return expect(exists() && valueAt(value_).IsBool(), "true or false") && valueAt(value_).GetBool();
}

// RapidJSON does not take 3.0 for an integer, and a number outside the range of int is refused
// rather than cut.
int Json::integer() const {
    return expect(exists() && valueAt(value_).IsInt(), "a whole number") ? valueAt(value_).GetInt() : 0;
}

std::int64_t Json::integer64() const {
    return expect(isInteger(), "a whole number") ? valueAt(value_).GetInt64() : 0;
}

float Json::number() const {
    if (!expect(isNumber(), "a number")) return 0;
    const double number = valueAt(value_).GetDouble();
    // The size is checked as a double, before the cast could lose anything. Exactly 1e9 still
    // passes.
    return expect(std::abs(number) <= kLargestNumber, "a smaller number") ? static_cast<float>(number) : 0;
}

std::string Json::text() const {
    return expect(isText(), "a text") ? std::string(viewOf(valueAt(value_))) : "";
}

Vec2 Json::point() const {
    // Two places come back in any case, so both indexes hold: [5] gives (5, 0) and a fault.
    const auto pair = items(2);
    return {pair[0].number(), pair[1].number()};
}

Colour Json::colour() const {
    const std::string code = text();
    const char* end = code.data() + code.size();
    unsigned rgb = 0;
    // The length is tested first, as a missing text arrives here empty. from_chars must use up all
    // six digits, so #12g456 fails, while #ff8000 gives 255, 128 and 0.
    const bool wellFormed =
        code.size() == 7 && code[0] == '#' && std::from_chars(&code[1], end, rgb, 16).ptr == end;
    if (!expect(wellFormed, "a colour as #rrggbb")) return kWhite;
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    if (!expect(isList(), "a list")) return items;
    items.reserve(valueAt(value_).Size());
    for (const Value& item : valueAt(value_).GetArray()) items.push_back({*content_, &item});
    return items;
}

std::vector<Json> Json::items(std::size_t count) const {
    std::vector<Json> found = items();
    if (found.size() != count) {
        refuse(fmt::format("expected a list of {}", count));
        // A longer list is cut. A shorter one is filled up with places that have no value, whose
        // reads are neutral. If items() has refused already, its fault is the one that stays.
        found.resize(count, missing(""));
    }
    return found;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!expect(isObject(), "an object")) return members;
    for (const auto& member : valueAt(value_).GetObject()) {
        content_->readMembers.push_back(&member.value);
        members.emplace_back(viewOf(member.name), Json(*content_, &member.value));
    }
    return members;
}

bool Json::expect(bool isRight, std::string_view what) const {
    if (!isRight) refuse(exists() ? fmt::format("expected {}", what) : "missing");
    return isRight;
}

// The search through the whole document is paid for once, by the first fault. A place without a
// value is sought by the last value on its way, and the steps that were not found are added
// behind.
void Json::refuse(std::string_view reason) const {
    if (!content_->fault.empty()) return;
    const void* place = exists() ? value_ : lastFound_;
    const auto path =
        findPath(content_->document, [place](const Value& value, bool) { return &value == place; });
    content_->fault = describe(path.value_or("") + restOfPath_, reason);
}

JsonDocument::JsonDocument() : content_(std::make_unique<JsonContent>()) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

// The order of the checks matters. Exponents are looked at before RapidJSON may see them. The
// iterative parser does not recurse, so deep nesting cannot use up the stack before
// nestsDeeperThan gets to refuse it.
JsonDocument JsonDocument::parse(std::string_view text) {
    JsonDocument result;
    JsonContent& content = *result.content_;
    if (text.empty()) {
        content.fault = "it is empty";
    } else if (text.find('\0') != text.npos) {
        // The parser would take it for the end, and pass whatever follows.
        content.fault = "it holds a zero byte";
    } else if (hasAbsurdExponent(text)) {
        content.fault = "a number's exponent is too long";
    } else if (content.document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size())
                   .HasParseError()) {
        const auto before = text.substr(0, content.document.GetErrorOffset());
        content.fault = fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1,
                                    rapidjson::GetParseError_En(content.document.GetParseError()));
    } else if (nestsDeeperThan(content.document, kDeepestNesting, content.memberCount)) {
        content.fault = "it is nested too deeply";
    }
    content.parsed = content.fault.empty();
    return result;
}

JsonDocument JsonDocument::load(std::string_view path) {
    if (const auto text = files().read(path)) return parse(*text);
    JsonDocument result;
    // With parsed still false, root() is a place without a value, and a reader can go on as usual.
    result.content_->fault = "not found";
    return result;
}

Json JsonDocument::root() const {
    // The cast to Value comes before the change to void, because valueAt() and the search in
    // refuse() take the address for that of a Value.
    return {*content_, content_->parsed ? static_cast<const Value*>(&content_->document) : nullptr};
}

const std::string& JsonDocument::fault() const {
    return content_->fault;
}

// A member counts as read once [] has found it or members() has listed it, whatever the reader
// then did with the value. List items are not asked about, but members inside them are.
void JsonDocument::refuseUnreadMembers() const {
    if (!ok()) return;
    std::vector<const void*>& read = content_->readMembers;
    // Sorting brings repeats together for unique, which drops only neighbours, and serves the
    // binary search below.
    std::ranges::sort(read);
    read.erase(std::unique(read.begin(), read.end()), read.end());
    // Each mark is a member of this document, so equal counts mean that none was left out.
    if (read.size() == content_->memberCount) return;
    const auto path = findPath(content_->document, [&read](const Value& value, bool isMember) {
        return isMember && !std::ranges::binary_search(read, static_cast<const void*>(&value));
    });
    if (path) content_->fault = describe(*path, "unknown member");
}

}  // namespace engine
