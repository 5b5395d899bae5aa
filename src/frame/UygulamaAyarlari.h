// The application settings, read once at loading from the enciphered settings files.
#pragma once

class TUygulamaBaglami;

void UygulamaAyarlariniYukle(TUygulamaBaglami &baglam);
