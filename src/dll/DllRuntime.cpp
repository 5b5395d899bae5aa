// The run-time (libstdc++, libgcc, and winpthreads beneath them) is linked into the DLL and expects to
// live as long as the process; a host that loads and frees the DLL again and again would find what it
// keeps piling up. Linked into Velmora.dll only: the test programs own their run-time.
#include "dll/DllRuntime.h"

#include <malloc.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

// libstdc++: frees the buffer it keeps for exceptions thrown when memory is short.
namespace __gnu_cxx {
void __freeres() noexcept;
}
// The threads layer: its loader notification routine, which also ends its record of a thread.
extern "C" PIMAGE_TLS_CALLBACK __xl_f;

// Every one-time set-up of the run-time comes here instead of to the threads layer's pthread_once
// (the DLL is linked with --wrap=pthread_once). That one makes the threads layer's record of the
// calling thread: an event, a duplicate of the thread's handle, a small block and a thread-local slot.
// The unwinder's set-up runs it on the host's thread while the DLL loads, and the host's thread
// outlives the DLL. This one keeps nothing: the once word itself says whether the set-up has not run
// (0, as the threads layer initialises it), is running (2) or has run (1). A thread that finds it
// running yields until it has run: that happens only when two threads meet the same set-up first.
extern "C" int __wrap_pthread_once(volatile LONG *once, void (*setUp)()) {
  constexpr LONG kNotRun = 0, kDone = 1, kRunning = 2;
  if (InterlockedCompareExchange(once, kDone, kDone) == kDone) return 0;
  if (InterlockedCompareExchange(once, kRunning, kNotRun) == kNotRun) {
    try {
      setUp();
    } catch (...) {
      InterlockedExchange(once, kNotRun);  // not done: the next caller tries again
      throw;
    }
    InterlockedExchange(once, kDone);
    return 0;
  }
  while (InterlockedCompareExchange(once, kDone, kDone) != kDone) SwitchToThread();
  return 0;
}

// Thread-local variables (ours, and the one every thrown exception uses) are emulated: the compiler
// turns each access into a call of __emutls_get_address, which the DLL is linked to wrap. The
// run-time's own emulation keeps its blocks through the threads layer's per-thread keys, which make a
// record of the calling thread (as above) and two semaphores and a thread-local slot per load, none of
// them given back when the DLL goes. This one keeps each thread's blocks under one thread-local slot
// of Windows, frees them when the thread ends and, at FreeLibrary, frees every thread's blocks and the
// slot itself.
namespace {

// The compiler's description of one thread-local variable.
struct EmulatedVariable {
  std::uintptr_t size;
  std::uintptr_t align;
  std::uintptr_t index;  // 1-based, given on first use; 0 until then
  const void *initial;   // the initial bytes, or null for zeros
};

// One thread's blocks, by variable index - 1; every such record is on one list, so that FreeLibrary
// reaches the blocks of threads that are still running.
struct ThreadBlocks {
  ThreadBlocks *next;
  ThreadBlocks *prev;
  std::uintptr_t count;
  void *block[1];
};

SRWLOCK gLock = SRWLOCK_INIT;        // guards gCount, gAll and gSlot's creation
std::uintptr_t gCount = 0;           // variables given an index
ThreadBlocks *gAll = nullptr;
DWORD gSlot = TLS_OUT_OF_INDEXES;

void FreeBlocks(ThreadBlocks *t) {  // with gLock held
  if (!t) return;
  for (std::uintptr_t k = 0; k < t->count; ++k) _aligned_free(t->block[k]);
  (t->prev ? t->prev->next : gAll) = t->next;
  if (t->next) t->next->prev = t->prev;
  std::free(t);
}

}  // namespace

extern "C" void *__wrap___emutls_get_address(EmulatedVariable *v) {
  std::uintptr_t index = __atomic_load_n(&v->index, __ATOMIC_ACQUIRE);
  DWORD slot = __atomic_load_n(&gSlot, __ATOMIC_ACQUIRE);
  if (index == 0 || slot == TLS_OUT_OF_INDEXES) {
    AcquireSRWLockExclusive(&gLock);
    if (gSlot == TLS_OUT_OF_INDEXES) __atomic_store_n(&gSlot, TlsAlloc(), __ATOMIC_RELEASE);
    if (v->index == 0) __atomic_store_n(&v->index, ++gCount, __ATOMIC_RELEASE);
    index = v->index;
    slot = gSlot;
    ReleaseSRWLockExclusive(&gLock);
    if (slot == TLS_OUT_OF_INDEXES) std::abort();
  }
  auto *t = static_cast<ThreadBlocks *>(TlsGetValue(slot));
  if (!t || index > t->count) {
    const std::uintptr_t count = index + 16;
    AcquireSRWLockExclusive(&gLock);
    auto *grown = static_cast<ThreadBlocks *>(std::realloc(t, sizeof(ThreadBlocks) + count * sizeof(void *)));
    if (grown) {
      const std::uintptr_t had = t ? grown->count : 0;
      std::memset(grown->block + had, 0, (count - had) * sizeof(void *));
      grown->count = count;
      if (!t) {
        grown->prev = nullptr;
        grown->next = gAll;
      }
      if (grown->next) grown->next->prev = grown;
      (grown->prev ? grown->prev->next : gAll) = grown;
      TlsSetValue(slot, grown);
    }
    ReleaseSRWLockExclusive(&gLock);
    if (!grown) std::abort();
    t = grown;
  }
  void *&block = t->block[index - 1];
  if (!block) {
    const std::size_t align = v->align > sizeof(void *) ? v->align : sizeof(void *);
    block = _aligned_malloc(v->size ? v->size : 1, align);
    if (!block) std::abort();
    if (v->initial)
      std::memcpy(block, v->initial, v->size);
    else
      std::memset(block, 0, v->size);
  }
  return block;
}

void ReleaseThreadRuntime() {
  const DWORD slot = __atomic_load_n(&gSlot, __ATOMIC_ACQUIRE);
  if (slot == TLS_OUT_OF_INDEXES) return;
  AcquireSRWLockExclusive(&gLock);
  FreeBlocks(static_cast<ThreadBlocks *>(TlsGetValue(slot)));
  TlsSetValue(slot, nullptr);
  ReleaseSRWLockExclusive(&gLock);
}

// At FreeLibrary, besides every thread's blocks and the slot: libstdc++'s emergency buffer for
// exceptions (about 19 KB), allocated while the DLL loads, and the threads layer's record of this
// thread, should anything still have made one. The threads layer ends the record of a thread when the
// thread ends; this thread outlives the DLL, so the record is ended here by the same routine.
void ReleaseRuntimeAtUnload(HINSTANCE instance) {
  AcquireSRWLockExclusive(&gLock);
  while (gAll) FreeBlocks(gAll);
  if (gSlot != TLS_OUT_OF_INDEXES) TlsFree(gSlot);
  gSlot = TLS_OUT_OF_INDEXES;
  ReleaseSRWLockExclusive(&gLock);
  if (__xl_f) __xl_f(instance, DLL_THREAD_DETACH, nullptr);
  __gnu_cxx::__freeres();
}
