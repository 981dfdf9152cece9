#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/Types.h"

namespace tv {
struct AppContext;

// Where a key's value lives in the program.
enum class SettingField : std::uint8_t { FormLeft, FormTop, UserName, CheckMark, AgingRate, LayerLv, WideView };

struct SettingKey {
    const char16_t* section;
    const char16_t* key;
    const char16_t* defaultText;  // null where DefaultText gives it
    SettingField field;
    MenuItem item;  // the check mark, for SettingField::CheckMark
};

// The twelve keys in the order they are read.
extern const std::array<SettingKey, 12> kSettingKeys;
// The order they are written: indexes into kSettingKeys.
extern const std::array<std::size_t, 12> kSaveOrder;

// What a missing key reads as.
const char16_t* DefaultText(const SettingKey& k);

std::u16string ReadIniValue(AppContext& app, const std::u16string& section, const std::u16string& key,
                            const std::u16string& defaultText);
void LoadSettings(AppContext& app);
void SaveSettings(AppContext& app);

}  // namespace tv
