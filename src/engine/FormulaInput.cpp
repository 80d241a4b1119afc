#include "engine/FormulaInput.h"

#include "engine/Characters.h"

#include <algorithm>

namespace tessaro::basTestChem {
namespace {

// The replacement for the UTF-8 sequence at the start of rest, or 0 with no replacement.
// length receives the sequence's byte count.
char Replacement(std::string_view rest, std::size_t& length) noexcept {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(rest[i]);
    };
    if (rest.size() >= 2 && byte(0) == 0xC2 && byte(1) == 0xB7) { // U+00B7 middle dot
        length = 2;
        return '.';
    }
    if (rest.size() >= 2 && byte(0) == 0xC3 && byte(1) == 0x97) { // U+00D7 multiplication sign
        length = 2;
        return 'x';
    }
    if (rest.size() < 3 || byte(0) != 0xE2)
        return 0;
    length = 3;
    const unsigned second = byte(1), third = byte(2);
    if (second == 0x82 && third >= 0x80 && third <= 0x89) // U+2080..U+2089 subscript digits
        return static_cast<char>('0' + (third - 0x80));
    if ((second == 0x80 && third == 0xA2)     // U+2022 bullet
        || (second == 0x88 && third == 0x99)  // U+2219 bullet operator
        || (second == 0x8B && third == 0x85)) // U+22C5 dot operator
        return '.';
    return 0;
}

} // namespace

PlainPiece PlainFormulaReader::Read(std::string_view utf8, std::size_t spacesBefore) {
    PlainPiece piece;
    std::string& plain = piece.text;
    plain.reserve(utf8.size());
    std::size_t spaces = spacesBefore; // spaces that end what is in front of the next character
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        const char replacement = c < 0x80 ? 0 : Replacement(utf8.substr(i), length);
        const char next = replacement != 0 ? replacement : utf8[i];
        i += replacement != 0 ? length : 1;
        if (replacement == '.') {
            // A copied dot takes the spaces in front of it, those of earlier pieces included.
            const std::size_t own = std::min(spaces, plain.size());
            plain.resize(plain.size() - own);
            piece.dropBefore += spaces - own;
            plain += '.';
            spaces = 0;
            stage_ = Stage::AfterDot;
            continue;
        }
        if (next == ' ' && stage_ != Stage::Plain) {
            if (stage_ == Stage::InNumber)
                stage_ = Stage::AfterNumber;
            continue;
        }
        if (IsCountCharacter(next) && (stage_ == Stage::AfterDot || stage_ == Stage::InNumber))
            stage_ = Stage::InNumber;
        else
            stage_ = Stage::Plain;
        plain += next;
        spaces = next == ' ' ? spaces + 1 : 0;
    }
    return piece;
}

std::string PlainFormula(std::string_view utf8) {
    return PlainFormulaReader().Read(utf8).text;
}

} // namespace tessaro::basTestChem
