/*
 * Keeps a set of token types as 128 bits in two words, so that union, overlap and membership are a
 * few bit operations and sets can be compile-time constants, cheap to pass by value.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "language/grammar/Token.h"

namespace BlocksGrammar {

/// A set of token types. The end of the text is never a member.
class TokenSet {
public:
    constexpr TokenSet() = default;
    constexpr TokenSet(std::initializer_list<TokenType> types) {
        for (TokenType type : types) words[WordOf(type)] |= BitOf(type);
    }

    // EndOfFile must be ruled out first: its value of -1 would give a negative shift.
    constexpr bool Has(TokenType type) const {
        return type != TokenType::EndOfFile && (words[WordOf(type)] & BitOf(type)) != 0;
    }

    constexpr bool IsEmpty() const { return words[0] == 0 && words[1] == 0; }

    constexpr bool Intersects(TokenSet other) const {
        return (words[0] & other.words[0]) != 0 || (words[1] & other.words[1]) != 0;
    }

    // The parameter is a copy, so neither operand changes.
    constexpr TokenSet operator|(TokenSet other) const {
        other.words[0] |= words[0];
        other.words[1] |= words[1];
        return other;
    }

private:
    // While is 69, for instance: word 1, bit 5. Values from 128 up would need a third word.
    static constexpr int WordOf(TokenType type) { return static_cast<int>(type) / 64; }
    static constexpr uint64_t BitOf(TokenType type) { return uint64_t{1} << (static_cast<int>(type) % 64); }

    uint64_t words[2] = {};
};

}  // namespace BlocksGrammar
