// Window classes of the form kit's own windows (forms, panels, splitters). Their window procedure
// is the default one: each control handles its messages through the subclass every kit control has.
#pragma once
#include <windows.h>

namespace kit {

// Registers the class once (again after the kit's shut-down unregistered it).
void EnsureWindowClass(const wchar_t *name, LPCWSTR cursor = IDC_ARROW);
// The module the kit's window classes are registered for.
HINSTANCE WindowClassModule();

}  // namespace kit
