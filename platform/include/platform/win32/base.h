// The layer's basic types, its typed handles, and the macros and records every other part of its
// Win32-shaped surface builds on. Under _WIN32 the genuine API's own headers serve instead.
//
// NOTE: handles are 32-bit ids into typed tables (0 is invalid), not pointers, each kind a type
// of its own. WPARAM, LPARAM and LRESULT are pointer-sized, as on 64-bit Windows.
#pragma once

#ifdef _WIN32
// On Windows the genuine API serves: its own headers, without the rarely used parts and
// without the min and max macros that would break std::min and std::max.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <type_traits>

// Basic types
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using BOOL = std::int32_t;
using INT = int;
using ATOM = WORD;
using COLORREF = DWORD;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using LPCSTR = const char*;
using LPSTR = char*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;

// Handles. Each kind is a type of its own, so passing a brush where a window is wanted does not
// compile. A handle is a 32-bit id: null when value-initialised or made from nullptr, NULL or a
// literal 0, tested with `if (h)` and `h == nullptr`; its bits come and go only through an
// explicit cast, as a pointer's do through reinterpret_cast. The kinds that SelectObject and
// DeleteObject accept become an HGDIOBJ implicitly and come back with static_cast.
namespace orvex::platform::handle_types {

struct Window;
struct DeviceContext;
struct GlContext;
struct Instance;
struct Menu;
struct Icon;
struct GdiObject;
struct Brush;
struct Bitmap;
struct Palette;
struct Region;
struct GlobalMemory;

template <class Kind> inline constexpr bool kIsGdiObject = false;
template <> inline constexpr bool kIsGdiObject<Brush> = true;
template <> inline constexpr bool kIsGdiObject<Bitmap> = true;
template <> inline constexpr bool kIsGdiObject<Palette> = true;
template <> inline constexpr bool kIsGdiObject<Region> = true;

template <class Bits>
constexpr bool kIsBits = std::is_integral_v<Bits> && !std::is_same_v<Bits, bool>;

template <class Kind> class Handle {
public:
  Handle() = default;
  constexpr Handle(std::nullptr_t) noexcept : bits_(0) {}
  template <class Bits, std::enable_if_t<kIsBits<Bits>, int> = 0>
  constexpr explicit Handle(Bits bits) noexcept : bits_(static_cast<std::uint32_t>(bits)) {}

  // A brush, bitmap, palette or region as a GDI object, and a GDI object back as one of those.
  template <class From,
            std::enable_if_t<std::is_same_v<Kind, GdiObject> && kIsGdiObject<From>, int> = 0>
  constexpr Handle(Handle<From> from) noexcept : bits_(from.bits_) {}
  template <class From,
            std::enable_if_t<kIsGdiObject<Kind> && std::is_same_v<From, GdiObject>, int> = 0>
  constexpr explicit Handle(Handle<From> from) noexcept : bits_(from.bits_) {}

  template <class Bits, std::enable_if_t<kIsBits<Bits>, int> = 0>
  constexpr explicit operator Bits() const noexcept {
    return static_cast<Bits>(bits_);
  }
  constexpr explicit operator bool() const noexcept { return bits_ != 0; }

  friend constexpr bool operator==(Handle a, Handle b) noexcept { return a.bits_ == b.bits_; }
  friend constexpr bool operator!=(Handle a, Handle b) noexcept { return a.bits_ != b.bits_; }
  friend constexpr bool operator<(Handle a, Handle b) noexcept { return a.bits_ < b.bits_; }
  friend constexpr bool operator>(Handle a, Handle b) noexcept { return a.bits_ > b.bits_; }
  friend constexpr bool operator<=(Handle a, Handle b) noexcept { return a.bits_ <= b.bits_; }
  friend constexpr bool operator>=(Handle a, Handle b) noexcept { return a.bits_ >= b.bits_; }

private:
  template <class> friend class Handle;
  std::uint32_t bits_;
};

// A handle written to a stream shows its id, as a pointer shows its address. Only standard
// streams: other types with an operator<< template of their own (a test framework's message)
// would find two equally good candidates and refuse to compile.
template <class Char, class Traits, class Kind>
std::basic_ostream<Char, Traits>& operator<<(std::basic_ostream<Char, Traits>& out,
                                             Handle<Kind> handle) {
  out << static_cast<std::uint32_t>(handle);
  return out;
}

} // namespace orvex::platform::handle_types

// Handles as keys of unordered containers, as pointers are.
namespace std {
template <class Kind> struct hash<orvex::platform::handle_types::Handle<Kind>> {
  size_t operator()(orvex::platform::handle_types::Handle<Kind> h) const noexcept {
    return hash<uint32_t>{}(static_cast<uint32_t>(h));
  }
};
} // namespace std

using HWND = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Window>;
using HDC = orvex::platform::handle_types::Handle<orvex::platform::handle_types::DeviceContext>;
using HGLRC = orvex::platform::handle_types::Handle<orvex::platform::handle_types::GlContext>;
using HINSTANCE = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Instance>;
using HMODULE = HINSTANCE;
using HMENU = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Menu>;
using HICON = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Icon>;
using HCURSOR = HICON;
using HGDIOBJ = orvex::platform::handle_types::Handle<orvex::platform::handle_types::GdiObject>;
using HBRUSH = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Brush>;
using HBITMAP = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Bitmap>;
using HPALETTE = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Palette>;
using HRGN = orvex::platform::handle_types::Handle<orvex::platform::handle_types::Region>;
using HGLOBAL = orvex::platform::handle_types::Handle<orvex::platform::handle_types::GlobalMemory>;
static_assert(sizeof(HWND) == 4 && std::is_trivially_copyable_v<HWND>);

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

#define WINAPI
#define CALLBACK
#define MAKEINTRESOURCEA(i)                                                                        \
  (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

constexpr WORD LOWORD(DWORD_PTR v) {
  return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD_PTR v) {
  return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>((static_cast<DWORD>(static_cast<WORD>(lo))) |
                             (static_cast<DWORD>(static_cast<WORD>(hi)) << 16));
}
constexpr int GET_X_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(lp)));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(lp)));
}
constexpr SHORT GET_WHEEL_DELTA_WPARAM(WPARAM wp) {
  return static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(wp)));
}
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}

// Points and rectangles
struct POINT {
  LONG x, y;
};
struct RECT {
  LONG left, top, right, bottom;
};
using LPRECT = RECT*;

#endif // _WIN32
