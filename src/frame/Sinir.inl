#pragma once
#include <exception>

template <class F>
void HostaGecir(F &&body) {
  std::wstring message;
  try {
    body();
    return;
  } catch (...) {
    message = YakalananMesaj();
  }
  HostaHataGonder(message);
}
