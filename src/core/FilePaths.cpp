#include "core/FilePaths.h"

#include "core/State.h"

namespace tv {
void SetFilePaths(State&, const std::u16string&) {}
}  // namespace tv
