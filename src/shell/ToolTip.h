#pragma once
#include <string>

#include "platform/Platform.h"

namespace tv {

void CreateToolTip(Platform& p);
void UpdateToolTip(Platform& p, const std::u16string& tipText);

}  // namespace tv
