// Small owners for GDI, USER and file handles: each releases its handle in its destructor, so painting
// code never leaks a font, a brush, a memory device context or a selection. One owner per handle
// kind, all built on UniqueHandle; plus owners for BeginPaint/EndPaint, for GetDC/ReleaseDC and for
// the restore of a SelectObject, and ScopeExit for anything else.
#pragma once
#include <windows.h>

#include <utility>

namespace kit {

// The value that means "no handle" for most kinds: null.
template <typename H>
struct NullIsEmpty {
  static H Empty() noexcept { return nullptr; }
};

// A movable, non-copyable owner of one handle; Close(h) releases it. Traits::Empty() is the value that
// owns nothing.
template <typename H, auto Close, typename Traits = NullIsEmpty<H>>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(H h) : h_(h) {}
  UniqueHandle(UniqueHandle &&o) noexcept : h_(o.release()) {}
  UniqueHandle &operator=(UniqueHandle &&o) noexcept {
    if (this != &o) reset(o.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle &) = delete;
  UniqueHandle &operator=(const UniqueHandle &) = delete;
  ~UniqueHandle() { reset(); }

  H get() const { return h_; }
  explicit operator bool() const { return h_ != Traits::Empty(); }
  H release() { return std::exchange(h_, Traits::Empty()); }
  void reset(H h = Traits::Empty()) {
    if (h_ != Traits::Empty() && h_ != h) Close(h_);
    h_ = h;
  }

 private:
  H h_ = Traits::Empty();
};

namespace detail {
inline void DeleteGdiObject(HGDIOBJ h) { DeleteObject(h); }
inline void DeleteMemoryDC(HDC h) { DeleteDC(h); }
inline void DestroyIconHandle(HICON h) { DestroyIcon(h); }
inline void DestroyMenuHandle(HMENU h) { DestroyMenu(h); }
inline void DestroyWindowHandle(HWND h) { DestroyWindow(h); }
inline void CloseKernelHandle(HANDLE h) { CloseHandle(h); }
// CreateFileW answers INVALID_HANDLE_VALUE, not null, when it opens nothing.
struct InvalidIsEmpty {
  static HANDLE Empty() noexcept { return INVALID_HANDLE_VALUE; }
};
}  // namespace detail

using UniqueFont = UniqueHandle<HFONT, detail::DeleteGdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, detail::DeleteGdiObject>;
using UniquePen = UniqueHandle<HPEN, detail::DeleteGdiObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, detail::DeleteGdiObject>;
using UniqueRegion = UniqueHandle<HRGN, detail::DeleteGdiObject>;
using UniqueMemoryDC = UniqueHandle<HDC, detail::DeleteMemoryDC>;  // from CreateCompatibleDC
using UniqueIcon = UniqueHandle<HICON, detail::DestroyIconHandle>;
using UniqueMenu = UniqueHandle<HMENU, detail::DestroyMenuHandle>;
using UniqueWindow = UniqueHandle<HWND, detail::DestroyWindowHandle>;
// A file from CreateFileW. To learn whether closing succeeded, close it with CloseHandle(f.release()).
using UniqueFile = UniqueHandle<HANDLE, detail::CloseKernelHandle, detail::InvalidIsEmpty>;

// Selects an object into a device context and selects the previous one back when it goes.
class SelectObjectScope {
 public:
  SelectObjectScope(HDC dc, HGDIOBJ obj) : dc_(dc), old_(obj ? SelectObject(dc, obj) : nullptr) {}
  SelectObjectScope(const SelectObjectScope &) = delete;
  SelectObjectScope &operator=(const SelectObjectScope &) = delete;
  ~SelectObjectScope() {
    if (old_) SelectObject(dc_, old_);
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// SaveDC/RestoreDC around a block that changes clipping, modes or colours.
class SaveDCScope {
 public:
  explicit SaveDCScope(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
  SaveDCScope(const SaveDCScope &) = delete;
  SaveDCScope &operator=(const SaveDCScope &) = delete;
  ~SaveDCScope() {
    if (id_) RestoreDC(dc_, id_);
  }

 private:
  HDC dc_;
  int id_;
};

// BeginPaint in the constructor, EndPaint in the destructor.
class PaintScope {
 public:
  explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { dc_ = BeginPaint(hwnd, &ps_); }
  PaintScope(const PaintScope &) = delete;
  PaintScope &operator=(const PaintScope &) = delete;
  ~PaintScope() { EndPaint(hwnd_, &ps_); }
  HDC dc() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
  PAINTSTRUCT ps_{};
};

// GetDC in the constructor (null window: the screen), ReleaseDC in the destructor.
class WindowDC {
 public:
  explicit WindowDC(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  WindowDC(const WindowDC &) = delete;
  WindowDC &operator=(const WindowDC &) = delete;
  ~WindowDC() {
    if (dc_) ReleaseDC(hwnd_, dc_);
  }
  HDC dc() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

// Runs a callable when the scope ends, unless dismissed.
template <typename F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ScopeExit(const ScopeExit &) = delete;
  ScopeExit &operator=(const ScopeExit &) = delete;
  ~ScopeExit() {
    if (armed_) f_();
  }
  void Dismiss() { armed_ = false; }

 private:
  F f_;
  bool armed_ = true;
};

template <typename F>
ScopeExit<F> MakeScopeExit(F f) {
  return ScopeExit<F>(std::move(f));
}

// A memory device context with a compatible bitmap of the given size selected into it: the back
// buffer of double-buffered painting.
class BackBuffer {
 public:
  BackBuffer(HDC reference, int width, int height)
      : dc_(CreateCompatibleDC(reference)),
        bitmap_(CreateCompatibleBitmap(reference, width > 0 ? width : 1, height > 0 ? height : 1)),
        select_(dc_.get(), bitmap_.get()) {}
  HDC dc() const { return dc_.get(); }
  HBITMAP bitmap() const { return bitmap_.get(); }
  explicit operator bool() const { return dc_ && bitmap_; }

 private:
  UniqueMemoryDC dc_;
  UniqueBitmap bitmap_;
  SelectObjectScope select_;  // declared last: deselects before the bitmap and the DC go
};

}  // namespace kit
