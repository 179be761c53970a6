#pragma once

#include <span>
#include <string>

#include "wellfile/companions/BITRECORD.h"

// What the bit record dialog computes, apart from its controls.

// Ascending by number in adjacent exchanges; a bit numbered below 1 keeps its place and no bit
// passes it. Numbers are kept as they are.
void SortBits(std::span<BITRECORD> bits);

// The memo text of the bit at `index`: the first two bits say what drills, later ones also what
// the bit before them did.
std::string BitMemoText(std::span<const BITRECORD> bits, std::size_t index);

// The listing shows brand and type in upper case, and the dialog's records take them so too.
void UpperCaseBrandsAndTypes(std::span<BITRECORD> bits);

// The bit listing: a heading line, then one line per bit with its comment lines (hard and soft
// breaks alike) beneath it.
std::string BitListing(std::span<const BITRECORD> bits);
