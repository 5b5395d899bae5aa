// The kit's own form classes, registered with the layout reader's class registry (Layout.h).
#pragma once
#include <map>
#include <string>

#include "kit/forms/Layout.h"

namespace kit {

void RegisterKitClasses(std::map<std::wstring, ComponentFactory> &factories);

}  // namespace kit
