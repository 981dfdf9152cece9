#pragma once
// The order in which the program asked things of the fake machine: every
// command a fake carries out is noted here, as its name and its arguments in
// text. Tests read it only where the order is the behaviour (the start, the
// end, the log's writes); queries are not noted.

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/fake/FakeText.h"

namespace tv::fake {

struct Call {
    std::string op;
    std::vector<std::string> args;
};

class Journal {
public:
    bool recording = true;
    std::vector<Call> calls;

    template <class... A>
    void Note(const char* op, const A&... args) {
        if (recording) calls.push_back(Call{op, {Arg(args)...}});
    }
    // Calls whose op is one of ops, in order.
    std::vector<Call> Only(std::initializer_list<const char*> ops) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            for (const char* o : ops)
                if (c.op == o) out.push_back(c);
        return out;
    }
    void Clear() { calls.clear(); }

private:
    static std::string Arg(const std::string& s) { return s; }
    static std::string Arg(const char* s) { return s ? s : "(null)"; }
    static std::string Arg(const std::u16string& s) { return Utf8(s); }
    static std::string Arg(std::u16string_view s) { return Utf8(std::u16string(s)); }
    static std::string Arg(bool b) { return b ? "true" : "false"; }
    static std::string Arg(FormId f) { return Str(f); }
    static std::string Arg(MenuItem m) { return Str(m); }
    static std::string Arg(Ctl c) { return Str(c); }
    static std::string Arg(const Rect& r) { return Str(r); }
    template <class T>
        requires std::is_integral_v<T>
    static std::string Arg(T v) {
        return std::to_string(v);
    }
};

}  // namespace tv::fake
