// The focused record and the document chosen by a double-click, kept for the host to poll.
#pragma once

bool BekleyenBelgeyiAlW(int *belgeTuru, int *belgeNo);
bool SeciliKayitNoAlW(int *kayitNo);
