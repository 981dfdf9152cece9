#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "core/FilePaths.h"
#include "platform/Platform.h"
#include "platform/Types.h"

namespace tv {

// The values tv.ini keeps for the program's parts (the position and the check
// marks go straight to the platform). The program hands them to their owners
// after the load and collects them before the save.
struct StoredValues {
    std::u16string UserName;
    std::int16_t AgingRate = 0;
    std::int32_t LayerLv = 0;
    bool WideView = false;
};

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

std::u16string ReadIniValue(Platform& p, const FilePaths& paths, const std::u16string& section,
                            const std::u16string& key, const std::u16string& defaultText);
StoredValues LoadSettings(Platform& p, const FilePaths& paths);
void SaveSettings(Platform& p, const FilePaths& paths, const StoredValues& values);

}  // namespace tv
