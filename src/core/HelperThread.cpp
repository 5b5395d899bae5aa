// The standard library's threads always take the system's default stack, so helpers are started by
// the system's own calls: on Windows the C run-time's _beginthreadex (the run-time then works on the
// thread too) with the size as the reservation, which needs the Windows declarations; elsewhere POSIX
// threads.
#include "core/HelperThread.h"

#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#include <cerrno>
#else
#include <pthread.h>
#endif

namespace core {

#ifdef _WIN32

namespace {
unsigned __stdcall ThreadMain(void *helper) {
  HelperThread::Body(helper);
  return 0;
}
}  // namespace

void HelperThread::Start(Entry entry, void *arg) {
  entry_ = entry;
  arg_ = arg;
  const std::uintptr_t h = _beginthreadex(nullptr, static_cast<unsigned>(kStackBytes), ThreadMain, this,
                                          STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (h == 0) throw std::system_error(errno, std::generic_category(), "_beginthreadex");
  handle_ = h;
  joinable_ = true;
}

void HelperThread::Join() noexcept {
  if (!joinable_) return;
  const HANDLE h = reinterpret_cast<HANDLE>(handle_);
  WaitForSingleObject(h, INFINITE);
  CloseHandle(h);
  joinable_ = false;
}

#else

namespace {
void *ThreadMain(void *helper) {
  HelperThread::Body(helper);
  return nullptr;
}
static_assert(sizeof(pthread_t) <= sizeof(std::uintptr_t));
}  // namespace

void HelperThread::Start(Entry entry, void *arg) {
  entry_ = entry;
  arg_ = arg;
  pthread_attr_t attr;
  int e = pthread_attr_init(&attr);
  if (e == 0) {
    pthread_t thread{};
    e = pthread_attr_setstacksize(&attr, kStackBytes);
    if (e == 0) e = pthread_create(&thread, &attr, ThreadMain, this);
    pthread_attr_destroy(&attr);
    if (e == 0) std::memcpy(&handle_, &thread, sizeof thread);
  }
  if (e != 0) throw std::system_error(e, std::generic_category(), "pthread_create");
  joinable_ = true;
}

void HelperThread::Join() noexcept {
  if (!joinable_) return;
  pthread_t thread{};
  std::memcpy(&thread, &handle_, sizeof thread);
  pthread_join(thread, nullptr);
  joinable_ = false;
}

#endif

}  // namespace core
