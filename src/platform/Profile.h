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

    // The value of key in section, or defaultText when there is none. It is read
    // into room for 1024 characters: at most 1023 bytes of the ANSI code page,
    // up to the first NUL.
    virtual std::u16string ReadValue(const std::u16string& section, const std::u16string& key,
                                     const std::u16string& defaultText, const std::u16string& file) = 0;
    // Stored in the ANSI code page; the file is made when it is missing.
    virtual void WriteValue(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                            const std::u16string& file) = 0;
    // The writes between these two reach the file together or not at all.
    virtual void BeginUpdate(const std::u16string& file) = 0;
    virtual void CommitUpdate(const std::u16string& file) = 0;
};

}  // namespace tv
