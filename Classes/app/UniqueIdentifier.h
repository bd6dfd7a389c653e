// The short texts that name what stands on the board, each field closed by "#": key#action#colour#skill#
// for a piece, key#colour#origin# for a cell and key#colour#transfer# for an attachment.
#pragma once

#include <string>
#include <string_view>

class UniqueIdentifier {
public:
    using Text = std::string_view;

    UniqueIdentifier() = delete;

    static std::string GenerateUID(Text key, Text action, Text colour, Text skill);
    static std::string GenerateGridUID(Text key, Text colour, Text origin);
    static std::string GenerateSubjoinUID(Text key, Text colour, Text transfer);

    // A field that the identifier does not have reads as the empty text.
    static std::string GetObjKeyByID(Text id) { return field(id, 0); }
    static std::string GetObjActionByID(Text id) { return field(id, 1); }
    static std::string GetObjColorByID(Text id) { return field(id, 2); }
    static std::string GetObjSkillByID(Text id) { return field(id, 3); }
    static std::string GetGridKeyByID(Text id) { return field(id, 0); }
    static std::string GetGridColorByID(Text id) { return field(id, 1); }
    static std::string GetGridOriginByID(Text id) { return field(id, 2); }
    static std::string GetSubjoinKeyByID(Text id) { return field(id, 0); }
    static std::string GetSubjoinTransferByID(Text id) { return field(id, 2); }

private:
    static std::string field(Text id, std::size_t index);
};
