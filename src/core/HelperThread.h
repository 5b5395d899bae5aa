// A thread with a small stack, for one part of some work that its starter waits for.
#pragma once
#include <cstddef>
#include <cstdint>

namespace core {

// Every thread reserves address space for its stack, by default as much as the host program's own
// threads (often a megabyte or more); in a 32-bit process that space is scarce, and the work done on
// these threads needs little. A helper reserves kStackBytes. It runs one entry, stays where it was
// made (it cannot be copied or moved) and is joined by Join or, at the latest, by its destructor.
class HelperThread {
 public:
  static constexpr std::size_t kStackBytes = 256 * 1024;
  using Entry = void (*)(void *) noexcept;

  HelperThread() = default;
  HelperThread(const HelperThread &) = delete;
  HelperThread &operator=(const HelperThread &) = delete;
  ~HelperThread() { Join(); }

  // Runs entry(arg) on a new thread, once in the helper's life. Throws std::system_error when no
  // thread can be had.
  void Start(Entry entry, void *arg);
  // Waits until the thread has ended; nothing when none was started or it was joined already.
  void Join() noexcept;

  // What the new thread runs, given the helper: its entry with its argument.
  static void Body(void *helper) noexcept {
    const HelperThread &h = *static_cast<HelperThread *>(helper);
    h.entry_(h.arg_);
  }

 private:

  Entry entry_ = nullptr;
  void *arg_ = nullptr;
  std::uintptr_t handle_ = 0;  // the system's handle of the running thread
  bool joinable_ = false;
};

}  // namespace core
