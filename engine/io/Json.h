// The one way to read JSON. No input can crash it: asking for what is missing or of another type gives a
// neutral value and marks the document as faulty. So a reader just reads on, and asks `ok()` once at the end.
//
//     const JsonDocument level = JsonDocument::load(path);
//     const int width = level.root()["board"]["width"].integer();
//     if (!level.ok()) logError("{}: {}", path, level.fault());  // board.width: expected a whole number
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {

struct JsonContent;

// A place in a document, which must outlive it. There need not be a value at that place.
class Json {
public:
    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isList() const;
    bool isFlag() const;
    bool isText() const;
    bool isNumber() const;
    bool isInteger() const;

    // Looking into a value of another type is a fault; looking for what is not there is not, until it is
    // read.
    Json operator[](std::string_view member) const;
    Json operator[](std::size_t index) const;

    // Each of these is a fault when the value is missing or of another type.
    bool flag() const;
    int integer() const;
    std::int64_t integer64() const;
    float number() const;
    std::string text() const;
    Vec2 point() const;     // [x, y]
    Colour colour() const;  // "#rrggbb"
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;
    // A list of exactly that many; the answer has that many whatever the file holds.
    std::vector<Json> items(std::size_t count) const;

    // These let the value be missing, but not be of another type.
    bool flagOr(bool fallback) const { return exists() ? flag() : fallback; }
    int integerOr(int fallback) const { return exists() ? integer() : fallback; }
    float numberOr(float fallback) const { return exists() ? number() : fallback; }
    std::string textOr(std::string_view fallback) const { return exists() ? text() : std::string(fallback); }
    Vec2 pointOr(Vec2 fallback) const { return exists() ? point() : fallback; }
    Colour colourOr(Colour fallback) const { return exists() ? colour() : fallback; }
    std::vector<Json> itemsIfAny() const { return exists() ? items() : std::vector<Json>(); }
    std::vector<std::pair<std::string, Json>> membersIfAny() const {
        return exists() ? members() : std::vector<std::pair<std::string, Json>>();
    }

    // The value that goes with this text; the first choice when the text is missing.
    template <class T>
    T oneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        if (!exists()) return choices.begin()->second;
        const std::string given = text();
        for (const auto& [name, value] : choices) {
            if (name == given) return value;
        }
        refuse("\"" + given + "\" is not known");
        return choices.begin()->second;
    }

    // Marks the document as faulty at this place, for a reason of the reader's own. The first fault is kept.
    void refuse(std::string_view reason) const;

private:
    friend class JsonDocument;

    Json(JsonContent& content, const void* value) : content_(&content), value_(value) {}
    Json missing(std::string step) const;
    bool expect(bool isRight, std::string_view what) const;

    JsonContent* content_;
    const void* value_;
    // For a place without a value: the last value on the way to it, and the rest of the way.
    const void* lastFound_ = nullptr;
    std::string restOfPath_;
};

class JsonDocument {
public:
    static JsonDocument parse(std::string_view text);
    // From the resources; a file that is not there is a fault like any other.
    static JsonDocument load(std::string_view path);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    Json root() const;
    bool ok() const { return fault().empty(); }
    // Where and what, such as `board.tiles[3]: expected a list`.
    const std::string& fault() const;

    // For formats in which a misspelt name must not pass: call it when all has been read.
    void refuseUnreadMembers() const;

private:
    JsonDocument();

    std::unique_ptr<JsonContent> content_;
};

}  // namespace engine
