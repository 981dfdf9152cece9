// The C++ runtime's failure paths, reduced to what they come to in this
// program. It catches no exception anywhere, so an allocation that fails or a
// string grown past its limit ends in std::terminate and so in abort: these
// definitions go there directly. They replace the library's, which bring in
// its exception machinery, its thread support and a symbol demangler for a
// message that a windowed program has nowhere to print (about 140 KiB).
#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    std::abort();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace std {
// These are the names the library calls, so they are its reserved ones.
// NOLINTBEGIN(bugprone-reserved-identifier)
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
// NOLINTEND(bugprone-reserved-identifier)
}  // namespace std
