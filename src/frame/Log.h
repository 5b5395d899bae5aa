// The log writer: one entry per call in "Velmora_Log.txt" beside the host program, written through
// the Windows profile functions: section "BILGI", key "Bilgi" + n + "-" + "yyyy-mm-dd hh:nn" (local
// time, the colon being the system's time separator), value = the message unchanged. n counts the
// entries attempted in this process from 1; an entry that cannot be written is lost silently and
// its number stays used.
#pragma once
#include <string>

void LogYaz(const std::wstring &message);
