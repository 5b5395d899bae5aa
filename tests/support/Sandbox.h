// Test processes run in a fresh folder of their own: the library writes its files beside the host
// program, so each test program copies itself there first (see SandboxMain.cpp).
#pragma once
#include <string>

namespace sandbox {
// The folder the test program runs from (its fresh copy), with a trailing backslash.
std::wstring Folder();
// The folder of the original build output (where Velmora.dll and the other build products lie).
std::wstring OriginFolder();
// Folder + name.
std::wstring Path(const std::wstring &name);
// Whole-file helpers for tests.
bool WriteFileBytes(const std::wstring &path, const std::string &bytes);
std::string ReadFileBytes(const std::wstring &path);
bool FileExists(const std::wstring &path);
}  // namespace sandbox
