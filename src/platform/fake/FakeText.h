#pragma once
// Text forms of the program's values, as the fakes record them, and the fake
// machine's text codec: its ANSI code page is UTF-8.

#include <string>

#include "platform/Types.h"

namespace tv::fake {

std::string Str(FormId f);
std::string Str(MenuItem m);
std::string Str(Ctl c);
std::string Str(const Rect& r);
std::string Utf8(const std::u16string& s);
std::u16string Utf16(const std::string& s);

}  // namespace tv::fake
