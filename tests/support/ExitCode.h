// A test program's exit code, also written where scripts/wine-run asks for it (VELMORA_EXIT_FILE).
// The Wine server kills a process whose remains take more than a second to go after its last thread
// has ended; on a busy machine a program that passed then ends by SIGKILL, and only this file still
// says how it really ended. Usable from C and C++.
#pragma once
#include <windows.h>

static inline int ReportExitCode(int code) {
  WCHAR path[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableW(L"VELMORA_EXIT_FILE", path, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) return code;
  HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
  if (h == INVALID_HANDLE_VALUE) return code;
  char text[16];
  int len = wsprintfA(text, "%d", code);
  DWORD written = 0;
  WriteFile(h, text, (DWORD)len, &written, NULL);
  CloseHandle(h);
  return code;
}
