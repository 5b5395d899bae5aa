#include "core/Parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

using core::RunInParts;

namespace {

enum class Failure { None, BadAlloc, SystemError, Other };

// Starts the parts' threads as the library does, except that the parts in `unstartable` fail to start
// with the given exception.
struct FailingStart {
  std::set<unsigned> unstartable;
  Failure failure;
  void operator()(unsigned part, core::HelperThread &thread, core::HelperThread::Entry entry, void *arg) const {
    if (unstartable.count(part)) {
      switch (failure) {
        case Failure::None: break;
        case Failure::BadAlloc: throw std::bad_alloc();
        case Failure::SystemError: throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        case Failure::Other: throw 42;
      }
    }
    core::StartHelper{}(part, thread, entry, arg);
  }
};

// What a run of RunInParts did: how often each part ran, on which thread, and how many parts had ended.
struct Record {
  explicit Record(unsigned parts) : runs(parts), threads(parts) {}
  std::vector<std::atomic<int>> runs;
  std::vector<std::thread::id> threads;
  std::atomic<unsigned> ended{0};
};

}  // namespace

TEST(RunInParts, DoesAllTheWorkWhenThreadsCannotBeStarted) {
  struct Case { const char *name; unsigned parts; std::set<unsigned> unstartable; Failure failure; };
  const Case cases[] = {
      {"every thread starts", 5, {}, Failure::None},
      {"no memory for any thread", 5, {1, 2, 3, 4}, Failure::BadAlloc},
      {"the system has no threads", 5, {1, 2, 3, 4}, Failure::SystemError},
      {"the second of three threads", 4, {2}, Failure::BadAlloc},
      {"the last threads, after others started", 6, {4, 5}, Failure::Other},
      {"one part", 1, {}, Failure::None},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Record rec(c.parts);
    RunInParts(c.parts, [&](unsigned k) {
      rec.runs[k]++;
      rec.threads[k] = std::this_thread::get_id();
    }, FailingStart{c.unstartable, c.failure});
    for (unsigned k = 0; k < c.parts; ++k) {
      EXPECT_EQ(rec.runs[k], 1) << "part " << k;
      const bool here = k == 0 || c.unstartable.count(k);
      EXPECT_EQ(rec.threads[k] == std::this_thread::get_id(), here) << "part " << k;
    }
  }
}

TEST(RunInParts, AWorkersExceptionReachesTheCallerAfterEveryPartEnded) {
  struct Case { const char *name; std::set<unsigned> throwing, unstartable; unsigned firstThrown; };
  const Case cases[] = {
      {"a helper throws", {2}, {}, 2},
      {"the calling thread's part throws", {0}, {}, 0},
      {"two parts throw: the first by part wins", {3, 1}, {}, 1},
      {"a part whose thread could not start throws", {2}, {2}, 2},
      {"a helper throws while another part has no thread", {1}, {3}, 1},
  };
  constexpr unsigned kParts = 4;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Record rec(kParts);
    std::optional<unsigned> caught;
    try {
      RunInParts(kParts, [&](unsigned k) {
        rec.runs[k]++;
        if (c.throwing.count(k)) {
          rec.ended++;
          throw std::runtime_error(std::to_string(k));
        }
        // The others take a while, so a caller that did not wait for them would see them running.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        rec.ended++;
      }, FailingStart{c.unstartable, Failure::BadAlloc});
    } catch (const std::runtime_error &e) {
      EXPECT_EQ(rec.ended, kParts);
      caught = static_cast<unsigned>(std::stoul(e.what()));
    }
    EXPECT_EQ(caught, c.firstThrown);
    for (unsigned k = 0; k < kParts; ++k) EXPECT_EQ(rec.runs[k], 1) << "part " << k;
  }
}

namespace {

// The address space reserved for the calling thread's stack.
std::size_t ReservedStack() {
#ifdef _WIN32
  MEMORY_BASIC_INFORMATION here{};
  VirtualQuery(&here, &here, sizeof here);
  const auto *tib = reinterpret_cast<const NT_TIB *>(NtCurrentTeb());
  return static_cast<std::size_t>(static_cast<const char *>(tib->StackBase) -
                                  static_cast<const char *>(here.AllocationBase));
#else
  pthread_attr_t attr;
  void *base = nullptr;
  std::size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  pthread_attr_getstack(&attr, &base, &size);
  pthread_attr_destroy(&attr);
  return size;
#endif
}

}  // namespace

// A helper reserves its small stack, not the default one the calling thread has. Wine reserves at least
// 1 MB for any thread, whatever was asked for (Windows itself keeps to the size asked for).
TEST(RunInParts, HelpersReserveASmallStack) {
#ifdef _WIN32
  constexpr std::size_t kMost = std::max<std::size_t>(core::HelperThread::kStackBytes, 1024 * 1024);
#else
  constexpr std::size_t kMost = core::HelperThread::kStackBytes + 64 * 1024;
#endif
  constexpr unsigned kParts = 3;
  std::vector<std::size_t> reserved(kParts);
  RunInParts(kParts, [&](unsigned k) { reserved[k] = ReservedStack(); });
  for (unsigned k = 1; k < kParts; ++k) {
    EXPECT_GE(reserved[k], core::HelperThread::kStackBytes) << "part " << k;
    EXPECT_LE(reserved[k], kMost) << "part " << k;
    EXPECT_LT(reserved[k], reserved[0]) << "part " << k;
  }
}
