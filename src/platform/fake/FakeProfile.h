#pragma once
// The settings file over the fake disk, in the fake code page.

#include <optional>
#include <string>
#include <utility>

#include "platform/Profile.h"
#include "platform/fake/FakeFiles.h"
#include "platform/fake/Journal.h"

namespace tv::fake {

class FakeProfile final : public tv::Profile {
public:
    FakeProfile(Journal& journal, FakeFiles& files) : journal_(journal), files_(files) {}

    struct Inputs {
        bool commitFails = false;  // an update's writes never reach the file (disk full)
    } in;

    std::u16string ReadValue(const std::u16string& section, const std::u16string& key,
                             const std::u16string& defaultText, const std::u16string& file) override;
    void WriteValue(const std::u16string& section, const std::u16string& key, const std::u16string& value,
                    const std::u16string& file) override;
    void BeginUpdate(const std::u16string& file) override;
    void CommitUpdate(const std::u16string& file) override;

private:
    Journal& journal_;
    FakeFiles& files_;
    std::optional<std::pair<std::u16string, FakeFile>> update_;  // the file and its staged copy
};

}  // namespace tv::fake
