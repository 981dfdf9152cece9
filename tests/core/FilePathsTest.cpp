#include "core/FilePaths.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(FilePaths, TakeTheWorkingDirectoryWithOneBackslashBeforeTheName) {
    struct Case {
        const char16_t *dir, *base;
    };
    const Case cases[] = {
        {u"C:\\", u"C:"},
        {u"D:\\Data", u"D:\\Data"},
        {u"D:\\Tools\\Gadget", u"D:\\Tools\\Gadget"},
        {u"E:x", u"E:"},  // any three characters count as a root
        {u"\\\\srv\\share", u"\\\\srv\\share"},
    };
    for (const Case& c : cases) {
        const FilePaths s = MakeFilePaths(c.dir);
        const std::u16string base = c.base;
        EXPECT_EQ(s.AppDir, base);
        EXPECT_EQ(s.IniFile, base + u"\\tv.ini");
        EXPECT_EQ(s.LogFile, base + u"\\tv.log");
        EXPECT_EQ(s.BmpFile, base + u"\\TV.BMP");
    }
}

}  // namespace
}  // namespace tv
