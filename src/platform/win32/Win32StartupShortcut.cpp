#include "platform/win32/Win32StartupShortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shobjidl.h>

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
    HRESULT result_ = E_FAIL;
};

// Releases an interface at the end of its scope.
template <typename T>
class ComPtr {
public:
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

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                  TRUE) == CSTR_EQUAL;
}

}  // namespace

std::wstring StartupShortcut::Path(bool createFolder) const {
    std::wstring folder = folder_.empty() ? ShellStartupFolder(createFolder) : folder_;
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
    wchar_t target[MAX_PATH] = {};
    if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK) return false;
    return SamePath(target, program);
}

bool StartupShortcut::Create(const std::wstring& program, const std::wstring& startIn) const {
    const std::wstring path = Path(true);
    if (path.empty()) return false;
    const ComApartment com;
    const ComPtr<IShellLinkW> link(com.Create<IShellLinkW>(kClsidShellLink, kIidShellLinkW));
    if (!link || FAILED(link->SetPath(program.c_str())) || FAILED(link->SetWorkingDirectory(startIn.c_str())))
        return false;
    const ComPtr<IPersistFile> file = Query<IPersistFile>(link.get(), kIidPersistFile);
    return file && SUCCEEDED(file->Save(path.c_str(), TRUE));
}

bool StartupShortcut::Remove() const {
    const std::wstring path = Path();
    return !path.empty() && ::DeleteFileW(path.c_str()) != FALSE;
}

std::wstring ThisProgramPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) return std::wstring(buffer.data(), n);
        if (buffer.size() >= 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace tv::win32
