#include "grid/SeciliKayit.h"

bool BekleyenBelgeyiAlW(int *, int *) { return false; }
bool SeciliKayitNoAlW(int *) { return false; }
