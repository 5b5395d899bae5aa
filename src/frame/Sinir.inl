#pragma once

template <class F>
void HostaGecir(F &&body) {
  // The exception is settled inside the catch block; the raise happens after it, when no frame of
  // the library holds the exception object or a copy of its message.
  try {
    body();
    return;
  } catch (...) {
    HataMesajiniSakla();
  }
  SaklananHatayiGonder();
}
