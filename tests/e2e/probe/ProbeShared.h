#pragma once
// The channel between the probe's command-line side and its hook inside the
// gadget's process: a named mapping holds the query and the answer, a named
// event tells the asker that the answer is there.

#include <windows.h>

#include <string>

namespace probe {

constexpr wchar_t kQueryMessage[] = L"TavolenProbeQuery";
constexpr size_t kMappingBytes = 1 << 20;
constexpr size_t kQueryChars = 4096;          // wchar_t, at the start of the mapping
constexpr size_t kAnswerOffset = kQueryChars * sizeof(wchar_t);

inline std::wstring MappingName(DWORD askerPid) {
    return L"TavolenProbe." + std::to_wstring(askerPid) + L".map";
}
inline std::wstring DoneEventName(DWORD askerPid) {
    return L"TavolenProbe." + std::to_wstring(askerPid) + L".done";
}

}  // namespace probe
