// Work shared among threads that all end before the caller goes on: the library keeps no thread of its
// own between calls, and a host sees none of these.
#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <type_traits>
#include <vector>

#include "core/HelperThread.h"

namespace core {

// The threads a piece of work may use: the processor's cores, at most `most`, at least one.
inline unsigned UsableThreads(unsigned most) {
  return std::max(1u, std::min(most, std::thread::hardware_concurrency()));
}

// The threads for work over `records` records that splits into `parts` independent parts: below 65,536
// records one (starting threads would cost about what they save), else one per part, as many as the
// processor has cores and at most 8.
inline unsigned ThreadsForRecords(std::size_t records, std::size_t parts) {
  constexpr std::size_t kRecordsForThreads = 65536;
  if (records < kRecordsForThreads || parts < 2) return 1;
  return static_cast<unsigned>(std::min<std::size_t>(UsableThreads(8), parts));
}

// How RunInParts starts the thread of a part: on `thread`, running entry(arg). A failure is an
// exception of any kind, and the part then runs on the calling thread (tests give a starter that fails).
struct StartHelper {
  void operator()(unsigned part, HelperThread &thread, HelperThread::Entry entry, void *arg) const {
    thread.Start(entry, arg);
  }
};

// Runs work(k) for every k below parts: part 0 on the calling thread, each other part on a helper
// thread of its own, all joined before it returns, on every path. A part whose thread cannot be had,
// for whatever reason, runs on the calling thread afterwards. When a part throws, the first such
// exception (by part) is thrown again once every part has ended. Only the bookkeeping, one small record
// per part, is allocated before any part runs; when even that fails, std::bad_alloc is thrown and no
// part has run.
template <class Work, class Start = StartHelper>
void RunInParts(unsigned parts, Work &&work, Start &&start = {}) {
  struct Part {
    std::remove_reference_t<Work> *work;
    unsigned index;
    std::exception_ptr error;
    bool done = false;
    bool onCaller = false;  // no thread could be had for it
    HelperThread thread;  // last: destroyed, and so joined, before what its part writes

    void Run() noexcept {
      try {
        (*work)(index);
      } catch (...) {
        error = std::current_exception();
      }
      done = true;
    }
    static void Entry(void *part) noexcept { static_cast<Part *>(part)->Run(); }
  };
  std::vector<Part> all(parts);
  for (unsigned k = 0; k < parts; ++k) {
    all[k].work = &work;
    all[k].index = k;
  }
  for (unsigned k = 1; k < parts; ++k) {
    try {
      start(k, all[k].thread, &Part::Entry, &all[k]);
    } catch (...) {
      all[k].onCaller = true;  // it runs here below, once the parts that have a thread are under way
    }
  }
  if (parts > 0) all[0].Run();
  for (Part &p : all) p.thread.Join();
  for (Part &p : all)
    if (p.onCaller) p.Run();
  for (const Part &p : all)
    if (p.error) std::rethrow_exception(p.error);
}

}  // namespace core
