// Microsoft Excel through OLE automation (late binding on IDispatch), for the header and footer step.
#include <windows.h>
#include <ole2.h>
#include <oleauto.h>

#include <vector>

#include "commands/OleExcel.h"
#include "core/Exception.h"
#include "kit/Dropped.h"

namespace {

// One owned COM interface reference.
template <class T>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(T *p) : p_(p) {}
  ComRef(ComRef &&o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ComRef &operator=(ComRef &&o) noexcept {
    if (this != &o) {
      Reset();
      p_ = o.p_;
      o.p_ = nullptr;
    }
    return *this;
  }
  ~ComRef() { Reset(); }
  T *get() const { return p_; }
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }

 private:
  T *p_ = nullptr;
};

// One owned VARIANT.
struct Var {
  VARIANT v;
  Var() { VariantInit(&v); }
  ~Var() { VariantClear(&v); }
  Var(const Var &) = delete;
  Var &operator=(const Var &) = delete;
};

std::wstring HataMetni(HRESULT hr, const EXCEPINFO *info) {
  if (info && info->bstrDescription && SysStringLen(info->bstrDescription) > 0)
    return std::wstring(info->bstrDescription, SysStringLen(info->bstrDescription));
  wchar_t *buffer = nullptr;
  std::wstring text;
  if (FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr) &&
      buffer) {
    text = buffer;
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  }
  if (text.empty()) {
    wchar_t code[16];
    wsprintfW(code, L"0x%08X", static_cast<unsigned>(hr));
    text = std::wstring(L"OLE error ") + code;
  }
  return text;
}

void Kontrol(HRESULT hr, const EXCEPINFO *info = nullptr) {
  if (FAILED(hr)) throw core::Exception(HataMetni(hr, info));
}

// Calls a member by name. Arguments are given in their natural order.
void Cagir(IDispatch *nesne, const wchar_t *ad, WORD tur, std::vector<VARIANT> argumanlar, VARIANT *sonuc) {
  DISPID id;
  LPOLESTR isim = const_cast<LPOLESTR>(ad);
  Kontrol(nesne->GetIDsOfNames(IID_NULL, &isim, 1, LOCALE_USER_DEFAULT, &id));
  std::vector<VARIANT> ters(argumanlar.rbegin(), argumanlar.rend());
  DISPPARAMS p{};
  p.cArgs = static_cast<UINT>(ters.size());
  p.rgvarg = ters.empty() ? nullptr : ters.data();
  DISPID put = DISPID_PROPERTYPUT;
  if (tur == DISPATCH_PROPERTYPUT) {
    p.cNamedArgs = 1;
    p.rgdispidNamedArgs = &put;
  }
  EXCEPINFO bilgi{};
  const HRESULT hr = nesne->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, tur, &p, sonuc, &bilgi, nullptr);
  std::wstring mesaj;
  if (FAILED(hr)) mesaj = HataMetni(hr, hr == DISP_E_EXCEPTION ? &bilgi : nullptr);
  SysFreeString(bilgi.bstrSource);
  SysFreeString(bilgi.bstrDescription);
  SysFreeString(bilgi.bstrHelpFile);
  if (FAILED(hr)) throw core::Exception(mesaj);
}

VARIANT Tamsayi(int v) {
  VARIANT r;
  VariantInit(&r);
  r.vt = VT_I4;
  r.lVal = v;
  return r;
}
VARIANT Mantiksal(bool v) {
  VARIANT r;
  VariantInit(&r);
  r.vt = VT_BOOL;
  r.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
  return r;
}

// A member that gives an object.
ComRef<IDispatch> Nesne(IDispatch *nesne, const wchar_t *ad, std::vector<VARIANT> argumanlar = {}) {
  Var sonuc;
  Cagir(nesne, ad, DISPATCH_PROPERTYGET | DISPATCH_METHOD, std::move(argumanlar), &sonuc.v);
  if (sonuc.v.vt != VT_DISPATCH || !sonuc.v.pdispVal) throw core::Exception(std::wstring(ad) + L": no object");
  sonuc.v.pdispVal->AddRef();
  return ComRef<IDispatch>(sonuc.v.pdispVal);
}

void Ata(IDispatch *nesne, const wchar_t *ad, VARIANT deger) { Cagir(nesne, ad, DISPATCH_PROPERTYPUT, {deger}, nullptr); }

void Metot(IDispatch *nesne, const wchar_t *ad, std::vector<VARIANT> argumanlar = {}) {
  Var sonuc;
  Cagir(nesne, ad, DISPATCH_METHOD, std::move(argumanlar), &sonuc.v);
}

class OleSayfa : public ExcelSayfasi {
 public:
  explicit OleSayfa(ComRef<IDispatch> sayfa) : sayfa_(std::move(sayfa)) {}

  void RangeInsert(const std::wstring &range) override {
    BSTR metin = SysAllocStringLen(range.data(), static_cast<UINT>(range.size()));
    VARIANT arguman;
    VariantInit(&arguman);
    arguman.vt = VT_BSTR;
    arguman.bstrVal = metin;
    ComRef<IDispatch> alan;
    try {
      alan = Nesne(sayfa_.get(), L"Range", {arguman});
    } catch (...) {
      SysFreeString(metin);
      throw;
    }
    SysFreeString(metin);
    Metot(alan.get(), L"Insert");
  }

  void CellsValue(int row, int column, const std::wstring &text) override {
    ComRef<IDispatch> hucre = Nesne(sayfa_.get(), L"Cells", {Tamsayi(row), Tamsayi(column)});
    Var deger;
    deger.v.vt = VT_BSTR;
    deger.v.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    Ata(hucre.get(), L"Value", deger.v);
  }

  void CellsFontBold(int row, int column, bool bold) override {
    ComRef<IDispatch> hucre = Nesne(sayfa_.get(), L"Cells", {Tamsayi(row), Tamsayi(column)});
    ComRef<IDispatch> yazi = Nesne(hucre.get(), L"Font");
    Ata(yazi.get(), L"Bold", Mantiksal(bold));
  }

  int UsedRangeRowsCount() override {
    ComRef<IDispatch> alan = Nesne(sayfa_.get(), L"UsedRange");
    ComRef<IDispatch> satirlar = Nesne(alan.get(), L"Rows");
    Var sayi;
    Cagir(satirlar.get(), L"Count", DISPATCH_PROPERTYGET, {}, &sayi.v);
    Kontrol(VariantChangeType(&sayi.v, &sayi.v, 0, VT_I4));
    return sayi.v.lVal;
  }

 private:
  ComRef<IDispatch> sayfa_;
};

class OleKitap : public ExcelCalismaKitabi {
 public:
  explicit OleKitap(ComRef<IDispatch> kitap) : kitap_(std::move(kitap)), sayfa_(Nesne(kitap_.get(), L"ActiveSheet")) {}
  ~OleKitap() override {
    // Left without Close after an error: close it without saving, so that no hidden Excel keeps the
    // file open; what was not saved is not written.
    if (!kapali_) {
      try {
        Metot(kitap_.get(), L"Close", {Mantiksal(false)});
      } catch (...) {
        kit::ReportDropped();
      }
    }
  }
  ExcelSayfasi &ActiveSheet() override { return sayfa_; }
  void Save() override { Metot(kitap_.get(), L"Save"); }
  void Close() override {
    Metot(kitap_.get(), L"Close");
    kapali_ = true;
  }

 private:
  ComRef<IDispatch> kitap_;
  OleSayfa sayfa_;
  bool kapali_ = false;
};

class OleUygulama : public ExcelUygulamasi {
 public:
  // comBaslatildi: this object started COM on the thread and ends it when it is freed.
  OleUygulama(ComRef<IDispatch> uygulama, bool comBaslatildi)
      : comBaslatildi_(comBaslatildi), uygulama_(std::move(uygulama)) {}
  ~OleUygulama() override {
    // Left without Quit after an error: end the hidden Excel all the same.
    if (!cikildi_ && uygulama_.get()) {
      try {
        Metot(uygulama_.get(), L"Quit");
      } catch (...) {
        kit::ReportDropped();
      }
    }
    uygulama_.Reset();
    if (comBaslatildi_) CoUninitialize();
  }
  void SetVisible(bool visible) override { Ata(uygulama_.get(), L"Visible", Mantiksal(visible)); }
  void SetDisplayAlerts(bool displayAlerts) override { Ata(uygulama_.get(), L"DisplayAlerts", Mantiksal(displayAlerts)); }
  std::unique_ptr<ExcelCalismaKitabi> WorkbooksOpen(const std::wstring &fileName) override {
    ComRef<IDispatch> kitaplar = Nesne(uygulama_.get(), L"Workbooks");
    Var ad;
    ad.v.vt = VT_BSTR;
    ad.v.bstrVal = SysAllocStringLen(fileName.data(), static_cast<UINT>(fileName.size()));
    Var kitap;
    Cagir(kitaplar.get(), L"Open", DISPATCH_METHOD, {ad.v}, &kitap.v);
    if (kitap.v.vt != VT_DISPATCH || !kitap.v.pdispVal) throw core::Exception(L"Workbooks.Open: no workbook");
    kitap.v.pdispVal->AddRef();
    return std::make_unique<OleKitap>(ComRef<IDispatch>(kitap.v.pdispVal));
  }
  void Quit() override {
    Metot(uygulama_.get(), L"Quit");
    cikildi_ = true;
  }

 private:
  bool comBaslatildi_ = false;
  bool cikildi_ = false;
  ComRef<IDispatch> uygulama_;
};

}  // namespace

bool ExcelKayitliMi() {
  const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  CLSID clsid;
  const bool kayitli = SUCCEEDED(CLSIDFromProgID(L"Excel.Application", &clsid));
  if (SUCCEEDED(hr)) CoUninitialize();
  return kayitli;
}

std::unique_ptr<ExcelUygulamasi> OleExcelOlustur() {
  const bool comBaslatildi = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  try {
    CLSID clsid;
    Kontrol(CLSIDFromProgID(L"Excel.Application", &clsid));
    IDispatch *uygulama = nullptr;
    Kontrol(CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void **>(&uygulama)));
    return std::make_unique<OleUygulama>(ComRef<IDispatch>(uygulama), comBaslatildi);
  } catch (...) {
    if (comBaslatildi) CoUninitialize();
    throw;
  }
}

std::unique_ptr<ExcelUygulamasi> OleExcelBagla(IDispatch *application) {
  if (!application) throw core::Exception(L"Excel.Application: no object");
  application->AddRef();
  return std::make_unique<OleUygulama>(ComRef<IDispatch>(application), false);
}
