#pragma once
#include "platform/Design.h"
#include "platform/Platform.h"

namespace tv {

// Topmost without moving or sizing. A dialog that does not exist yet is first
// created from the design its own folder gives; Form1 always exists.
using FormDesignFn = FormDesign (*)();
void MakeTopmost(Platform& p, FormId form, FormDesignFn design = nullptr);

}  // namespace tv
