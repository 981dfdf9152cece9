#include "platform/fake/FakeIni.h"

namespace tv::fake {
std::string IniRead(std::string_view, std::string_view, std::string_view, std::string_view d) { return std::string(d); }
std::string IniWrite(std::string_view file, std::string_view, std::string_view, std::string_view) { return std::string(file); }
}  // namespace tv::fake
