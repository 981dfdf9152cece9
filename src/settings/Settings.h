#pragma once
#include <string>

namespace tv {
struct App;

std::u16string ReadIniValue(App& app, const std::u16string& section, const std::u16string& key,
                            const std::u16string& defaultText);
void LoadSettings(App& app);
void SaveSettings(App& app);

}  // namespace tv
