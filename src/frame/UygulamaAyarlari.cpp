#include "frame/UygulamaAyarlari.h"

#include "frame/Baglam.h"

void UygulamaAyarlariniYukle(TUygulamaBaglami &baglam) { baglam.Parametreler->Dil = L"T\u00fcrk\u00e7e"; }
