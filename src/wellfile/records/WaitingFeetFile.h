#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "wellfile/records/DrilledFootRecords.h"

// The file "<well>.feet" that keeps the drilled feet waiting for the well's record files,
// little-endian, written by this program only:
//   0   8 bytes  the mark "DVFEET01"
//   8   uint32   the number of feet that follow
//   12  each foot: one byte of what it holds (1 a depth record, 2 an extended record, 3 both),
//       its depth (int32), then the 416-byte depth record and the 222-byte extended record it
//       holds, in that order
//   end uint32   the CRC-32 of every byte before it
// A foot's records carry its depth: the depth record's and the extended record's depth fields
// are the foot's.

// No well reaches 100,000 ft; its feet and its lagged gas records waiting can be no more.
inline constexpr std::size_t kMostWaitingFeet = 200000;

std::string WaitingFeetBytes(std::span<const DrilledFootRecords> feet);

// The feet the bytes keep; nothing for bytes this program did not write as they are, with what
// is wrong with them in fault.
std::optional<std::vector<DrilledFootRecords>> ParseWaitingFeet(std::string_view bytes,
                                                                std::string& fault);

// The largest file ParseWaitingFeet can take: kMostWaitingFeet feet holding both records.
std::size_t LargestWaitingFeetFile();
