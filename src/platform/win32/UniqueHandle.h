#pragma once
// One owner for each operating-system handle: freed exactly once, when its
// owner goes. One alias per kind of handle.

#include <windows.h>

#include <utility>

namespace tv::win32 {

template <typename Traits>
class UniqueHandle {
public:
    using Type = typename Traits::Type;

    UniqueHandle() = default;
    explicit UniqueHandle(Type h) : h_(h) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : h_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Type get() const { return h_; }
    explicit operator bool() const { return h_ != Traits::Invalid(); }

    // Gives the handle up, for the places where Windows takes ownership.
    Type release() { return std::exchange(h_, Traits::Invalid()); }

    void reset(Type h = Traits::Invalid()) {
        const Type old = std::exchange(h_, h);
        if (old != Traits::Invalid()) Traits::Close(old);
    }

private:
    Type h_ = Traits::Invalid();
};

template <typename T, auto CloseFn>
struct NullTraits {
    using Type = T;
    static Type Invalid() { return nullptr; }
    static void Close(Type h) { CloseFn(h); }
};

struct FileTraits {
    using Type = HANDLE;
    static Type Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(Type h) { ::CloseHandle(h); }
};

inline void DeleteGdiObject(HGDIOBJ h) { ::DeleteObject(h); }
inline void CloseKernelHandle(HANDLE h) { ::CloseHandle(h); }
inline void DeleteMemoryDC(HDC h) { ::DeleteDC(h); }
inline void DestroyIconHandle(HICON h) { ::DestroyIcon(h); }
inline void DestroyMenuHandle(HMENU h) { ::DestroyMenu(h); }
inline void DestroyWindowHandle(HWND h) { ::DestroyWindow(h); }
inline void FreeModuleHandle(HMODULE h) { ::FreeLibrary(h); }
inline void UnmapView(const void* view) { ::UnmapViewOfFile(view); }

using UniqueFile = UniqueHandle<FileTraits>;                              // CreateFile
using UniqueKernelHandle = UniqueHandle<NullTraits<HANDLE, CloseKernelHandle>>;  // process, thread
using UniqueRegion = UniqueHandle<NullTraits<HRGN, DeleteGdiObject>>;
using UniqueBitmap = UniqueHandle<NullTraits<HBITMAP, DeleteGdiObject>>;
using UniqueFont = UniqueHandle<NullTraits<HFONT, DeleteGdiObject>>;
using UniqueMemoryDC = UniqueHandle<NullTraits<HDC, DeleteMemoryDC>>;
using UniqueIcon = UniqueHandle<NullTraits<HICON, DestroyIconHandle>>;    // never a shared system icon
using UniqueMenu = UniqueHandle<NullTraits<HMENU, DestroyMenuHandle>>;
using UniqueWindow = UniqueHandle<NullTraits<HWND, DestroyWindowHandle>>;
using UniqueModule = UniqueHandle<NullTraits<HMODULE, FreeModuleHandle>>;   // LoadLibrary
using UniqueView = UniqueHandle<NullTraits<const void*, UnmapView>>;       // MapViewOfFile

// Selects an object into a device context and puts the previous one back.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~SelectGuard() {
        if (previous_) ::SelectObject(dc_, previous_);
    }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// A window's (or, with no window, the screen's) device context for one use.
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

}  // namespace tv::win32
