#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace tv {

struct StatusTexts {
    std::u16string TipText;  // ends with one NUL character
    std::string LineText;    // ASCII, at most 13 characters
};

StatusTexts BuildStatusTexts(std::int32_t acStat, std::int32_t battPer, std::int32_t battTime);
// Fills the 64-character tip: the text with its NUL, then blanks.

}  // namespace tv
