// Work shared among threads that all end before the caller goes on: the library keeps no thread of its
// own between calls, and a host sees none of these.
#pragma once
#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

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

// Runs work(k) for every k below parts: part 0 on the calling thread, each other part on a thread of
// its own, all joined before it returns. A part whose thread cannot be had runs on the calling thread
// afterwards. When a part throws, the first such exception (by part) is thrown again once every part
// has ended.
template <class Work>
void RunInParts(unsigned parts, Work &&work) {
  std::vector<std::exception_ptr> errors(parts);
  std::vector<char> done(parts, 0);
  const auto run = [&](unsigned k) {
    try {
      work(k);
    } catch (...) {
      errors[k] = std::current_exception();
    }
    done[k] = 1;
  };
  std::vector<std::thread> helpers;
  helpers.reserve(parts);
  for (unsigned k = 1; k < parts; ++k) {
    try {
      helpers.emplace_back(run, k);
    } catch (const std::system_error &) {
      // No thread to be had: the part runs here below.
    }
  }
  if (parts > 0) run(0);
  for (std::thread &t : helpers) t.join();
  for (unsigned k = 1; k < parts; ++k)
    if (!done[k]) run(k);
  for (const std::exception_ptr &e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace core
