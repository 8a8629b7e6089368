// Constants shared by the toolkit's modules: the bitmap font's character order and the table
// from a byte to its glyph position.
#pragma once

#include <array>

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
