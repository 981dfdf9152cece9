#pragma once
// The settings file, read and written by section and key.

#include <cstdint>
#include <span>
#include <string>

#include "platform/Design.h"
#include "platform/Events.h"
#include "platform/PixelBuffer.h"
#include "platform/Types.h"

namespace tv {

class Profile {
public:
    virtual ~Profile() = default;

    // The profile read with a 1024-character buffer: at most 1023 bytes of the code page, up to the first NUL.
    virtual std::u16string GetProfileString(const std::u16string& section, const std::u16string& key,
                                            const std::u16string& defaultText, const std::u16string& file) = 0;
    virtual void WriteProfileString(const std::u16string& section, const std::u16string& key,
                                    const std::u16string& value, const std::u16string& file) = 0;
    // The writes between these two reach the file together or not at all.
    virtual void BeginProfileUpdate(const std::u16string& file) = 0;
    virtual void CommitProfileUpdate(const std::u16string& file) = 0;
};

}  // namespace tv
