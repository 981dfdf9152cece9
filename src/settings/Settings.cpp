#include "settings/Settings.h"

#include "resources/Texts.h"
#include "settings/ValueForms.h"

namespace tv {

const std::array<SettingKey, 12> kSettingKeys = {{
    {u"POINT", u"LEFT", u"0", SettingField::FormLeft, MenuItem::Menu},
    {u"POINT", u"TOP", u"0", SettingField::FormTop, MenuItem::Menu},
    {u"USER", u"NAME", nullptr, SettingField::UserName, MenuItem::Menu},
    {u"TRAY", u"IN", u"FALSE", SettingField::CheckMark, MenuItem::Zyou},
    {u"BCONF", u"DROPINFO", u"FALSE", SettingField::CheckMark, MenuItem::BLM},
    {u"BCONF", u"BLOG", u"FALSE", SettingField::CheckMark, MenuItem::BL},
    {u"BCONF", u"LAFTER", u"FALSE", SettingField::CheckMark, MenuItem::LK},
    {u"BCONF", u"OLDBATT%", u"0", SettingField::AgingRate, MenuItem::Menu},
    {u"FCONF", u"LAYERLV", u"0", SettingField::LayerLv, MenuItem::Menu},
    {u"FCONF", u"SIZEFIX", u"FALSE", SettingField::CheckMark, MenuItem::HoKo},
    {u"FCONF", u"ICOLOR", u"FALSE", SettingField::CheckMark, MenuItem::IColor},
    {u"FCONF", u"FMES", u"FALSE", SettingField::WideView, MenuItem::Menu},
}};

// The aging rate is written last, after the FCONF keys, although it belongs
// to BCONF; in a new file it therefore still lands at the end of BCONF.
const std::array<std::size_t, 12> kSaveOrder = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 7};

namespace {

// Values that do not fit their field (a position beyond what a window can
// take, an infinity from "1e999", an aging rate beyond 16 bits, a
// transparency level without a menu item) fall back to the key's default,
// 0, rather than wrap around or reach the window system.
int PositionOf(const std::u16string& text) { return ToTwips(ToSingle(ReadNumber(text))).value_or(0); }

std::int32_t LayerLvOf(const std::u16string& text) {
    const std::int32_t level = ToInt32(ReadNumber(text)).value_or(0);
    return level >= 0 && level < kLayerLevels ? level : 0;
}

void Apply(Platform& p, StoredValues& v, const SettingKey& k, const std::u16string& text) {
    switch (k.field) {
        case SettingField::FormLeft: p.forms.SetFormLeft(FormId::Form1, PositionOf(text)); break;
        case SettingField::FormTop: p.forms.SetFormTop(FormId::Form1, PositionOf(text)); break;
        case SettingField::UserName: v.UserName = text; break;
        case SettingField::CheckMark: p.menu.SetChecked(k.item, ReadBoolean(text)); break;
        case SettingField::AgingRate: v.AgingRate = ToInt16(ReadNumber(text)).value_or(0); break;
        case SettingField::LayerLv:
            v.LayerLv = LayerLvOf(text);
            p.menu.SetChecked(LayerItem(v.LayerLv), true);
            break;
        case SettingField::WideView: v.WideView = ReadBoolean(text); break;
    }
}

std::u16string TextOf(Platform& p, const StoredValues& v, const SettingKey& k) {
    switch (k.field) {
        case SettingField::FormLeft: return NumberText(static_cast<float>(p.forms.FormRect(FormId::Form1).left));
        case SettingField::FormTop: return NumberText(static_cast<float>(p.forms.FormRect(FormId::Form1).top));
        case SettingField::UserName: return v.UserName;
        case SettingField::CheckMark: return BooleanText(p.menu.IsChecked(k.item));
        case SettingField::AgingRate: return IntegerText(v.AgingRate);
        case SettingField::LayerLv: return IntegerText(v.LayerLv);
        case SettingField::WideView: return BooleanText(v.WideView);
    }
    return {};
}

}  // namespace

std::u16string ReadIniValue(Platform& p, const FilePaths& paths, const std::u16string& section,
                            const std::u16string& key, const std::u16string& defaultText) {
    std::u16string text = p.profile.ReadValue(section, key, defaultText, paths.IniFile);
    if (const auto nul = text.find(u'\0'); nul != std::u16string::npos) text.resize(nul);
    return text;
}

// The user name's default is the word for "none" in the language of the
// system the file is first written on; a name once stored stays as it is.
const char16_t* DefaultText(const SettingKey& k) {
    return k.field == SettingField::UserName ? Text(TextId::NoUserName) : k.defaultText;
}

// Each value takes effect before the next key is read: the position and the
// check marks on the platform at once, the rest in the record.
StoredValues LoadSettings(Platform& p, const FilePaths& paths) {
    StoredValues v;
    for (const SettingKey& k : kSettingKeys) Apply(p, v, k, ReadIniValue(p, paths, k.section, k.key, DefaultText(k)));
    return v;
}

// Every key is written at every exit, changed or not. The twelve writes
// reach the file together, so a disk that fills up halfway leaves the old
// file whole instead of a file cut short or half new.
void SaveSettings(Platform& p, const FilePaths& paths, const StoredValues& values) {
    p.profile.BeginUpdate(paths.IniFile);
    for (std::size_t index : kSaveOrder) {
        const SettingKey& k = kSettingKeys[index];
        p.profile.WriteValue(k.section, k.key, TextOf(p, values, k), paths.IniFile);
    }
    p.profile.CommitUpdate(paths.IniFile);
}

}  // namespace tv
