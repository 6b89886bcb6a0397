#pragma once

#include "naming/FileFields.h"
#include "platform/Errors.h"
#include "naming/NameBuilder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sonvira {

// A pattern that cannot be used; Position is the byte of the pattern where
// the fault lies.
class EPatternError : public Exception {
public:
    EPatternError(const std::string& message, size_t position) : Exception(message), Position(position) {}
    size_t Position;
};

// The character of pattern, counted from 0, where the byte at position lies:
// the bytes that continue a UTF-8 character count for none.
size_t PatternColumn(std::string_view pattern, size_t position);

// The line that shows the language in lists of methods and help texts.
inline constexpr std::string_view kPatternSyntax =
    "{field} {field:2} {a|b|\"text\"} [optional] / for folders; {{ }} [[ ]] for the characters";
inline constexpr std::string_view kCustomPatternCaption = "Custom Pattern";

// A naming pattern written by the user, such as
// {albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}:
// fields in braces, "|" between fields that stand in for each other, a
// quoted text last in the chain, ":N" padding a number with zeros, optional
// groups in brackets, "/" between directory levels.
class TNamePattern {
public:
    // Parses text; raises EPatternError for a pattern that cannot be used.
    explicit TNamePattern(std::string_view text);

    // Whether the pattern places files in directory levels below the move-to
    // directory.
    bool Moves() const { return moves_; }

    // The new name of a file with these fields: directory levels joined by
    // backslashes, and the file name without its extension, empty when the
    // file name gets no field's text. Each field's text is cleaned as the
    // methods clean names in the default mode (single-byte text, at most 30
    // characters of each field), or by the rules of "Keep All Letters".
    NameParts Build(const TFileFields& fields, bool keepAllLetters) const;

private:
    enum class NodeKind { Literal, Level, Field, GroupStart, GroupEnd };
    struct ChainLink {
        int Field = 0;
        int Width = 0;
    };
    struct Node {
        NodeKind Kind = NodeKind::Literal;
        std::string Text; // a literal's characters, or a field chain's closing quoted text
        bool HasQuoted = false;
        std::vector<ChainLink> Chain;
        bool InDirectory = false; // a field of a directory level
        size_t GroupEnd = 0;      // the node after a group's end
    };

    size_t ParseField(std::string_view text, size_t open);
    void AddLiteral(char c);
    // The field's text, cleaned for its place; empty where the field counts
    // as empty.
    std::string FieldText(const Node& node, const TFileFields& fields, bool keepAllLetters, bool inGroup) const;
    // Appends the nodes from first up to last; false when a field among them
    // (outside a nested group) gave no text.
    bool Append(size_t first, size_t last, const TFileFields& fields, bool keepAllLetters, bool inGroup,
                std::string& out, int& filledNameFields) const;

    std::vector<Node> nodes_;
    bool moves_ = false;
    bool nameHasFields_ = false;
};

} // namespace sonvira
