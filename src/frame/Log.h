// The log writer: one entry per call in "Velmora_Log.txt" beside the host program.
#pragma once
#include <string>

void LogYaz(const std::wstring &message);
