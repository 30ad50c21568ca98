#pragma once

#include <array>

/// The pattern of a marker, for whoever reads or prints one: ArUco's original dictionary. Inside a black border, each
/// of five rows spells one base-4 digit of the id, the highest digit on top.
namespace MarkerCode {

inline constexpr int kIdCount = 1024;
inline constexpr int kDataCells = 5;

/// Cells along a side of the black square, whose side is what "a marker's width" means.
inline constexpr int kCells = kDataCells + 2;

/// The white margin that must be printed around the square, in cells.
inline constexpr int kQuietCells = 1;

/// The row that spells each digit. A set bit is a white cell; the highest bit is on the left.
inline constexpr std::array<int, 4> kWords = {0b10000, 0b10111, 0b01001, 0b01110};

constexpr int Digit(int id, int dataRow) {
    return (id >> 2 * (kDataCells - 1 - dataRow)) & 3;
}

/// Columns and rows count from the top left of the black square.
constexpr bool IsWhite(int id, int column, int row) {
    if (column < 1 || column > kDataCells || row < 1 || row > kDataCells) return false;
    return (kWords[Digit(id, row - 1)] >> (kDataCells - column)) & 1;
}

/// Five equal rows make plain stripes, which a key cap or a bold letter can show too.
constexpr bool IsPlainStripes(int id) {
    return id == Digit(id, 0) * 0b01'01'01'01'01;
}

}  // namespace MarkerCode
