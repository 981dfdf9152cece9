// Renders the gadget as the program draws it for a given power status and
// view, by running the program's startup over the fake platform, and writes
// the window's visible pixels to a PNG file (cut corners transparent).
//
//   render_gadget --ac N --per N --time N [--view 1|2] [--scale N] [--skin file.bmp] --out file.png
//
// --ac is lineStatus (1 mains), --per percent (255 no battery),
// --time secondsLeft in seconds (-1 unknown).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "GadgetImage.h"
#include "Png.h"
#include "app/App.h"
#include "display/Renderer.h"
#include "platform/fake/FakePlatform.h"

namespace {

struct Options {
    int ac = 1, per = 100;
    long long time = -1;
    int view = 1, scale = 1;
    std::string skin, out;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        char* end = nullptr;
        const long long n = std::strtoll(value.c_str(), &end, 10);
        const bool numeric = end && *end == '\0' && !value.empty();
        if (key == "--out") o.out = value;
        else if (key == "--skin") o.skin = value;
        else if (!numeric) return false;
        else if (key == "--ac" && n >= 0 && n <= 255) o.ac = static_cast<int>(n);
        else if (key == "--per" && n >= 0 && n <= 255) o.per = static_cast<int>(n);
        else if (key == "--time" && n >= -1 && n <= 0xFFFFFFFFLL) o.time = n;
        else if (key == "--view" && (n == 1 || n == 2)) o.view = static_cast<int>(n);
        else if (key == "--scale" && n >= 1 && n <= 64) o.scale = static_cast<int>(n);
        else return false;
    }
    return argc % 2 == 1 && !o.out.empty();
}

bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr << "usage: render_gadget --ac N --per N --time N [--view 1|2] [--scale N] [--skin file.bmp] --out file.png\n";
        return 2;
    }
    tv::fake::FakePlatform fp;
    fp.machine.SetPower(static_cast<std::uint8_t>(o.ac), static_cast<std::uint8_t>(o.per),
                static_cast<std::uint32_t>(o.time));
    tv::App app(fp.Roles());
    fp.session.SetEventSink(&app);
    if (!app.Form1_Load()) return 1;

    // The view and the skin are applied the way the program switches them:
    // a full redraw, and the skin loading with IColor checked.
    if (app.view.WideView() != (o.view == 2)) {
        app.view.SetWideView(o.view == 2);
        tv::RedrawGadget(app.P, app.view, app.sample);
    }
    if (!o.skin.empty()) {
        std::string bytes;
        if (!ReadFile(o.skin, bytes)) {
            std::cerr << "render_gadget: cannot read " << o.skin << "\n";
            return 1;
        }
        fp.files.disk[app.paths.BmpFile].bytes = bytes;
        fp.menu.SetChecked(tv::MenuItem::IColor, true);
        tv::LoadSkin(app.P, app.view, app.sample, app.paths);
    }
    const tv::PowerSample& sample = app.sample;
    const long long sampledTime = sample.BattTime();
    if (sample.AcStat() != o.ac || sample.BattPer() != o.per ||
        sampledTime != (o.time > 0x7FFFFFFF ? o.time - 0x100000000LL : o.time))
        std::cerr << "render_gadget: the sample differs from the requested power status\n";
    std::cout << "AcStat " << sample.AcStat() << " BattPer " << sample.BattPer() << " BattTime " << sample.BattTime()
              << " WideView " << (app.view.WideView() ? 1 : 0) << "\n";

    const std::string png = tv::png::Encode(tv::png::Enlarge(tv::png::GadgetImage(fp, app.view.BackBuffer()), o.scale));
    std::ofstream out(o.out, std::ios::binary);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!out) {
        std::cerr << "render_gadget: cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}
