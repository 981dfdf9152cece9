#include "platform/win32/Win32StartupShortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shobjidl.h>

#include <cwchar>
#include <vector>

#include "platform/win32/ShellLibrary.h"
#include "platform/win32/SystemLibraries.h"
#include "platform/win32/UniqueHandle.h"

namespace tv::win32 {

namespace {

constexpr wchar_t kShortcutName[] = L"Tavolen.lnk";

// Defined here so that no GUID library is linked.
constexpr CLSID kClsidShellLink = {0x00021401, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIidShellLinkW = {0x000214F9, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID kIidPersistFile = {0x0000010B, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

using CoInitializeExFn = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeFn = void(WINAPI*)();
using CoCreateInstanceFn = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

// ole32 from the system folder, on first use. It stays loaded afterwards:
// unloading it while the system may still hold its objects is not safe.
constexpr wchar_t kOle[] = L"ole32.dll";
SystemFunction<CoInitializeExFn> coInitializeEx{kOle, "CoInitializeEx"};
SystemFunction<CoUninitializeFn> coUninitialize{kOle, "CoUninitialize"};
SystemFunction<CoCreateInstanceFn> coCreateInstance{kOle, "CoCreateInstance"};

// All three calls, or none of them.
struct Com {
    CoInitializeExFn initialize = nullptr;
    CoUninitializeFn uninitialize = nullptr;
    CoCreateInstanceFn createInstance = nullptr;
};

Com TheCom() {
    Com c{coInitializeEx.Get(), coUninitialize.Get(), coCreateInstance.Get()};
    if (!c.initialize || !c.uninitialize || !c.createInstance) c.createInstance = nullptr;
    return c;
}

// COM on this thread for the life of one shortcut operation. A thread that
// already runs another apartment kind can still make the object.
class ComApartment {
public:
    ComApartment() : com_(TheCom()) {
        if (com_.createInstance) result_ = com_.initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    }
    ~ComApartment() {
        // S_FALSE, for a thread already initialized, also counts as success and must be balanced.
        // RPC_E_CHANGED_MODE is a failure code that took no reference, so it must not be.
        if (SUCCEEDED(result_)) com_.uninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool Ready() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
    template <typename T>
    T* Create(REFCLSID clsid, REFIID iid) const {
        void* object = nullptr;
        if (!Ready() || FAILED(com_.createInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &object))) return nullptr;
        return static_cast<T*>(object);
    }

private:
    const Com com_;
    // Stays E_FAIL when ole32 could not be used, which keeps Create and the destructor from
    // calling null pointers.
    HRESULT result_ = E_FAIL;
};

// Releases an interface at the end of its scope.
template <typename T>
class ComPtr {
public:
    // Takes over a reference that is already counted, so there is no AddRef here.
    explicit ComPtr(T* p = nullptr) : p_(p) {}
    ~ComPtr() {
        if (p_) p_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_;
};

template <typename T>
ComPtr<T> Query(IUnknown* from, REFIID iid) {
    void* object = nullptr;
    if (!from || FAILED(from->QueryInterface(iid, &object))) return ComPtr<T>();
    return ComPtr<T>(static_cast<T*>(object));
}

bool SameText(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

// The longest path the system takes, in characters.
constexpr DWORD kLongestPath = 32768;

// A call that fills a buffer and answers with the length it wrote, or with
// the size it needs (terminator included) when the buffer is too small.
template <typename Fill>
std::wstring Filled(Fill fill) {
    std::wstring out(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = fill(out.data(), static_cast<DWORD>(out.size()));
        if (n == 0 || n > kLongestPath) return {};
        if (n < out.size()) {
            out.resize(n);
            return out;
        }
        out.resize(n);
    }
}

// A full path past MAX_PATH is only taken with the prefix that turns the
// limit off; the answers are compared without it.
constexpr wchar_t kLongPrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

std::wstring WithLongPrefix(const std::wstring& path) {
    if (path.size() < MAX_PATH || path.rfind(kLongPrefix, 0) == 0) return path;
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\') return kLongPrefix + path;
    if (path.rfind(L"\\\\", 0) == 0) return kLongUncPrefix + path.substr(2);
    return path;
}

std::wstring WithoutLongPrefix(const std::wstring& path) {
    if (path.rfind(kLongUncPrefix, 0) == 0) return L"\\\\" + path.substr(8);
    if (path.rfind(kLongPrefix, 0) == 0) return path.substr(4);
    return path;
}

// Every part of the path by its long name, as the program's own path may come
// through an 8.3 short form; the path as it is when the file is not there.
std::wstring LongNames(const std::wstring& path) {
    const std::wstring from = WithLongPrefix(path);
    const std::wstring names =
        Filled([&](wchar_t* out, DWORD size) { return ::GetLongPathNameW(from.c_str(), out, size); });
    return names.empty() ? path : WithoutLongPrefix(names);
}

// A shortcut holds no target past MAX_PATH; the short names of the parts
// of a longer one may still fit. Empty when they do not.
std::wstring TargetThatFits(const std::wstring& program) {
    if (program.size() < MAX_PATH) return program;
    const std::wstring from = WithLongPrefix(program);
    const std::wstring names = WithoutLongPrefix(
        Filled([&](wchar_t* out, DWORD size) { return ::GetShortPathNameW(from.c_str(), out, size); }));
    return names.size() < MAX_PATH ? names : std::wstring();
}

using GetFinalPathNameByHandleFn = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);

// From Vista on; looked up, so that the program still starts without it.
SystemFunction<GetFinalPathNameByHandleFn> finalPathByHandle{L"kernel32.dll", "GetFinalPathNameByHandleW"};

// Where the opened file really lies: a SUBST drive or a drive letter mapped
// to a folder gives the path on its volume. Empty when it cannot be told.
std::wstring FinalPath(const std::wstring& path) {
    const GetFinalPathNameByHandleFn call = finalPathByHandle.Get();
    if (!call) return {};
    const UniqueFile file(::CreateFileW(WithLongPrefix(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return {};
    return Filled([&](wchar_t* out, DWORD size) {
        return call(file.get(), out, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    });
}

// One file, whichever of its names each path uses: the text first, then the
// long names of its parts, then the final paths of the opened files.
bool SamePath(const std::wstring& a, const std::wstring& b) {
    if (SameText(a, b) || SameText(LongNames(a), LongNames(b))) return true;
    const std::wstring finalA = FinalPath(a);
    return !finalA.empty() && SameText(finalA, FinalPath(b));
}

}  // namespace

std::wstring StartupShortcut::Path(bool createFolder) const {
    std::wstring folder = folder_.empty() ? ShellStartupFolder(createFolder) : folder_;
    // Must precede back(), which is undefined on an empty string.
    if (folder.empty()) return {};
    if (folder.back() != L'\\') folder += L'\\';
    return folder + kShortcutName;
}

// A missing file is answered without COM, so opening the menu of a gadget
// that does not start with Windows loads nothing new.
bool StartupShortcut::PointsAt(const std::wstring& program) const {
    const std::wstring path = Path();
    if (path.empty() || ::GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    const ComApartment com;
    const ComPtr<IShellLinkW> link(com.Create<IShellLinkW>(kClsidShellLink, kIidShellLinkW));
    const ComPtr<IPersistFile> file = Query<IPersistFile>(link.get(), kIidPersistFile);
    if (!file || FAILED(file->Load(path.c_str(), STGM_READ))) return false;
    // Room for more than MAX_PATH, should the shell ever hand out a longer target.
    std::wstring target(kLongestPath, L'\0');
    if (link->GetPath(target.data(), static_cast<int>(target.size()), nullptr, 0) != S_OK) return false;
    target.resize(std::wcslen(target.c_str()));
    return SamePath(target, program);
}

bool StartupShortcut::Create(const std::wstring& program, const std::wstring& startIn) const {
    const std::wstring path = Path(true);
    if (path.empty()) return false;
    const ComApartment com;
    const std::wstring target = TargetThatFits(program);
    if (target.empty()) return false;
    const ComPtr<IShellLinkW> link(com.Create<IShellLinkW>(kClsidShellLink, kIidShellLinkW));
    if (!link || FAILED(link->SetPath(target.c_str())) || FAILED(link->SetWorkingDirectory(startIn.c_str())))
        return false;
    const ComPtr<IPersistFile> file = Query<IPersistFile>(link.get(), kIidPersistFile);
    return file && SUCCEEDED(file->Save(path.c_str(), TRUE));
}

bool StartupShortcut::Remove() const {
    const std::wstring path = Path();
    // Also false when there was no shortcut to delete.
    return !path.empty() && ::DeleteFileW(path.c_str()) != FALSE;
}

std::wstring ThisProgramPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        // A result equal to the buffer size means the path was cut off. The buffer then doubles,
        // 260, 520, 1040 and so on, and the search gives up after 33280, the first size past the
        // limit.
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace tv::win32
