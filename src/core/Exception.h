// The library's base error class. Parts of the library that "report", "log" or "drop" errors act on
// this class and its descendants; other errors (std::bad_alloc and the like) pass on.
#pragma once
#include <exception>
#include <string>

namespace core {

class Exception : public std::exception {
 public:
  explicit Exception(std::wstring message) : message_(std::move(message)) {}
  const std::wstring &Message() const noexcept { return message_; }
  const char *what() const noexcept override { return "velmora::Exception"; }

 private:
  std::wstring message_;
};

// A text that is no valid number or date (the error of the library's conversions).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// An index or argument outside what an operation accepts.
class EArgumentError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace core
