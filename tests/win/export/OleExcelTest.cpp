// The header and footer step through Excel's automation path, against a recording stand-in for the
// automation objects: every call, in order, with its kind (get, put, call) and its arguments in their
// natural order, as Excel would receive it. The stand-in also counts its live objects, so a reference
// left unreleased (which would keep a hidden Excel running) shows.
#include <oaidl.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "commands/OleExcel.h"
#include "win/export/ExportFixture.h"

namespace exporttest {
namespace {

struct Recording {
  std::vector<std::wstring> calls;
  int live = 0;             // stand-in objects not yet released
  std::wstring failing;     // the call (as recorded) that fails with an automation exception
  int usedRows = 5;         // what UsedRange.Rows.Count answers
};

std::wstring Argument(const VARIANT &v) {
  switch (v.vt) {
    case VT_I4: return std::to_wstring(v.lVal);
    case VT_BOOL: return v.boolVal ? L"true" : L"false";
    case VT_BSTR: return L"\"" + std::wstring(v.bstrVal, SysStringLen(v.bstrVal)) + L"\"";
    default: return L"<vt " + std::to_wstring(v.vt) + L">";
  }
}

// One automation object of the stand-in, named as a test reads it ("Sheet", "Cells(1, 2)").
class StandIn : public IDispatch {
 public:
  StandIn(Recording &r, std::wstring name) : r_(r), name_(std::move(name)) { ++r_.live; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **out) override {
    if (!out) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
      *out = static_cast<IDispatch *>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG n = --refs_;
    if (n == 0) {
      --r_.live;
      delete this;
    }
    return n;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *names, UINT count, LCID, DISPID *ids) override {
    for (UINT i = 0; i < count; ++i) ids[i] = Id(names[i]);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS *p, VARIANT *result,
                                   EXCEPINFO *info, UINT *) override {
    const std::wstring member = Names()[static_cast<std::size_t>(id)];
    std::wstring args;
    for (UINT i = p ? p->cArgs : 0; i > 0; --i) {  // rgvarg holds the arguments last first
      if (!args.empty()) args += L", ";
      args += Argument(p->rgvarg[i - 1]);
    }
    const std::wstring call = name_ + L"." + member + L"(" + args + L") " + Kind(flags, p);
    r_.calls.push_back(call);
    if (call == r_.failing) {
      if (info) {
        *info = EXCEPINFO{};
        info->bstrDescription = SysAllocString(L"H\u00fccre kilitli");
      }
      return DISP_E_EXCEPTION;
    }
    if (!result) return S_OK;
    VariantInit(result);
    std::optional<std::wstring> object;
    if (member == L"Workbooks") object = L"Workbooks";
    else if (member == L"Open") object = L"Workbook";
    else if (member == L"ActiveSheet") object = L"Sheet";
    else if (member == L"Range" || member == L"Cells") object = member + L"(" + args + L")";
    else if (member == L"Font") object = name_ + L".Font";
    else if (member == L"UsedRange" || member == L"Rows") object = member;
    if (object) {
      result->vt = VT_DISPATCH;
      result->pdispVal = new StandIn(r_, *object);
    } else if (member == L"Count") {
      result->vt = VT_I4;
      result->lVal = r_.usedRows;
    }
    return S_OK;
  }

 private:
  Recording &r_;
  std::wstring name_;
  ULONG refs_ = 1;

  static std::vector<std::wstring> &Names() {
    static std::vector<std::wstring> names;
    return names;
  }
  static DISPID Id(const wchar_t *name) {
    std::vector<std::wstring> &names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return static_cast<DISPID>(i);
    names.push_back(name);
    return static_cast<DISPID>(names.size() - 1);
  }
  // "put" only with the named argument a property put needs; "put?" without it.
  static std::wstring Kind(WORD flags, const DISPPARAMS *p) {
    if (flags == DISPATCH_PROPERTYPUT)
      return p && p->cNamedArgs == 1 && p->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT ? L"put" : L"put?";
    if (flags & DISPATCH_PROPERTYGET) return L"get";
    if (flags == DISPATCH_METHOD) return L"call";
    return L"flags " + std::to_wstring(flags);
  }
};

class OleExcelTest : public ExportTest {
 protected:
  void SetUp() override {
    ExportTest::SetUp();
    ExcelFabrikasiAyarla([this] {
      auto *application = new StandIn(recording, L"Application");
      std::unique_ptr<ExcelUygulamasi> excel = OleExcelBagla(application);
      application->Release();  // the automation path holds its own reference
      return excel;
    });
  }

  Recording recording;
  sandbox::ScriptedDialogs dialogs;
  kit::ScopedDialogs scoped{dialogs};
};

using Calls = std::vector<std::wstring>;

// The calls that write one bold cell.
Calls Cell(int row, int column, const std::wstring &text) {
  const std::wstring at = L"Cells(" + std::to_wstring(row) + L", " + std::to_wstring(column) + L")";
  return {L"Sheet.Cells(" + std::to_wstring(row) + L", " + std::to_wstring(column) + L") get",
          at + L".Value(\"" + text + L"\") put",
          L"Sheet.Cells(" + std::to_wstring(row) + L", " + std::to_wstring(column) + L") get",
          at + L".Font() get",
          at + L".Font.Bold(true) put"};
}

Calls Join(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls &part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Calls kOpen = {L"Application.Visible(false) put", L"Application.DisplayAlerts(false) put",
                     L"Application.Workbooks() get", L"Workbooks.Open(\"C:\\rapor.xlsx\") call",
                     L"Workbook.ActiveSheet() get"};
const Calls kInsertRow = {L"Sheet.Range(\"1:1\") get", L"Range(\"1:1\").Insert() call"};
const Calls kUsedRows = {L"Sheet.UsedRange() get", L"UsedRange.Rows() get", L"Rows.Count() get"};
const Calls kSaveAndQuit = {L"Workbook.Save() call", L"Workbook.Close() call", L"Application.Quit() call"};

TEST_F(OleExcelTest, HeaderAndFooterCallsInOrder) {
  ExceleUstAltBilgiEkle(L"C:\\rapor.xlsx", L"Firma\tRapor", L"Toplam");
  // One header line: two rows inserted, its cells in row 1; the footer after one empty row below the
  // five used rows.
  EXPECT_EQ(recording.calls, Join({kOpen, kInsertRow, kInsertRow, Cell(1, 1, L"Firma"), Cell(1, 2, L"Rapor"),
                                   kUsedRows, Cell(7, 1, L"Toplam"), kSaveAndQuit}));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(recording.live, 0);
}

TEST_F(OleExcelTest, TwoHeaderLinesWithoutFooter) {
  ExceleUstAltBilgiEkle(L"C:\\rapor.xlsx", L"A\r\nB\tC", L"");
  EXPECT_EQ(recording.calls, Join({kOpen, kInsertRow, kInsertRow, kInsertRow, Cell(1, 1, L"A"), Cell(2, 1, L"B"),
                                   Cell(2, 2, L"C"), kSaveAndQuit}));
  EXPECT_EQ(recording.live, 0);
}

TEST_F(OleExcelTest, AFailedCallClosesWithoutSavingAndQuits) {
  struct Case {
    const wchar_t *failing;
    Calls tail;  // the calls after the failing one
  };
  const Case cases[] = {
      {L"Cells(1, 2).Value(\"Rapor\") put", {L"Workbook.Close(false) call", L"Application.Quit() call"}},
      {L"Rows.Count() get", {L"Workbook.Close(false) call", L"Application.Quit() call"}},
      {L"Workbook.Save() call", {L"Workbook.Close(false) call", L"Application.Quit() call"}},
      {L"Workbooks.Open(\"C:\\rapor.xlsx\") call", {L"Application.Quit() call"}},  // no workbook to close
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.failing)));
    recording = Recording{};
    recording.failing = c.failing;
    dialogs.messages.clear();
    ExceleUstAltBilgiEkle(L"C:\\rapor.xlsx", L"Firma\tRapor", L"Toplam");
    const auto at = std::find(recording.calls.begin(), recording.calls.end(), std::wstring(c.failing));
    ASSERT_NE(at, recording.calls.end());
    EXPECT_EQ(Calls(at + 1, recording.calls.end()), c.tail);
    EXPECT_EQ(std::count(recording.calls.begin(), recording.calls.end(), L"Workbook.Save() call"),
              c.failing == std::wstring(L"Workbook.Save() call") ? 1 : 0);
    EXPECT_EQ(dialogs.messages, Calls{L"Excel \u00fcst/alt bilgi eklenirken hata olu\u015ftu: H\u00fccre kilitli"});
    EXPECT_EQ(recording.live, 0);
  }
}

}  // namespace
}  // namespace exporttest
