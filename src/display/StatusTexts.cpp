#include "display/StatusTexts.h"

namespace tv {
StatusTexts BuildStatusTexts(std::int32_t, std::int32_t, std::int32_t) { return {}; }
void CopyTipToTray(TrayRecord&, const std::u16string&) {}
}  // namespace tv
