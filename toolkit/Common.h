// Shared by the program's modules: a byte comparison routine, the bitmap font's character order
// and the table from a byte to its glyph position.
#pragma once

#include <array>
#include <cstddef>
#include <string>

// Glyph i of a font strip shows character i of this string; the pound sign is the Latin-1 byte
// 0xA3. Namespace-scope constants have internal linkage, so each module holds its own copy.
constexpr char fontCharOrder[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "abcdefghijklmnopqrstuvwxyz"
    "0123456789"
    "!\"" "\xA3" "$%^&*()_+-=[]{};'#:@~\\/|?,.<>";

constexpr int fontCharCount = 94;
static_assert(sizeof fontCharOrder == fontCharCount + 1, "94 glyph characters and the NUL");

constexpr std::array<int, 256> makeFontCharIndex() {
    std::array<int, 256> index{};
    for (int& entry : index) entry = -1;
    for (int i = 0; i < fontCharCount; ++i)
        index[static_cast<unsigned char>(fontCharOrder[i])] = i;
    return index;
}

// Entry b is the position of byte b in fontCharOrder, or -1 when b has no glyph.
constexpr std::array<int, 256> fontCharIndex = makeFontCharIndex();

// Compares bytes, read from the start, with text, read from its end. True when bytes[i] equals
// text[last - i] for every i below m = min(last, count - 1), every character of text at
// positions 1 to last - m equals bytes[m], and text[0] is not greater than bytes[m]. So with
// count at least the text's length this is a comparison with the reversed text, except that the
// last compared byte may also be greater than text[0]. Needs a non-empty text and count >= 1;
// reads bytes[0] to bytes[m].
inline bool matchesReversed(const unsigned char* bytes, int count, const std::string& text) {
    const std::size_t last = text.length() - 1;
    const std::size_t lastByte = static_cast<std::size_t>(count - 1);
    const std::size_t m = last < lastByte ? last : lastByte;
    std::size_t j = last;
    bool ok = true;
    for (std::size_t i = 0; i < m && ok; ++i) {
        ok = static_cast<unsigned char>(text[j]) == bytes[i];
        --j;
    }
    while (j != 0 && ok) {
        ok = static_cast<unsigned char>(text[j]) == bytes[m];
        --j;
    }
    return ok && static_cast<unsigned char>(text[0]) <= bytes[m];
}
