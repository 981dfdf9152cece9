#include "settings/Settings.h"

#include "core/App.h"

namespace tv {
std::u16string ReadIniValue(App&, const std::u16string&, const std::u16string&, const std::u16string& d) { return d; }
void LoadSettings(App&) {}
void SaveSettings(App&) {}
}  // namespace tv
