// The focused record and the double-clicked document, polled through the exports of the built
// library after real mouse and keyboard messages to a grid that the exports created and filled.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LoadingHost.h"

namespace {

struct Case {
  const char *entegrasyon;  // in the ANSI code page
  const char *kod;          // the key column's text; null: the line ends before it (no key value)
  int tur, no;              // 0, 0: nothing recorded
};

// The texts of the integration column and what a double-click on their row leaves for the host.
const Case kCases[] = {
    {"FT_123", "11", 1, 123}, {"FTO_77", "12", 1, 77},   {"IRS_5", "13", 2, 5},      {"teklif_9", "14", 3, 9},
    {" FT_12 ", "15", 1, 12}, {"FT_ 12", "16", 1, 12},   {"FT_$1A", "17", 1, 26},    {"FT_12A", "18", 0, 0},
    {"FT_0", "19", 0, 0},     {"FT_-3", "20", 0, 0},     {"teklif12", "21", 0, 0},   {"IRS_FT_5", "22", 0, 0},
    {"ft_12", "23", 4, 23},   {"Teklif_4", "0", 4, 0},   {"FT_9", nullptr, 0, 0},
};

class HostPolling : public LoadingHost {
 protected:
  void SetUp() override {
    LoadingHost::SetUp();
    ASSERT_EQ(api.GridOlustur(host, "Belgeler", 0, 0, 600, 380), 0);
    ASSERT_EQ(api.GridSutunEkle(0, "Entegrasyon", "Entegrasyon", 1), 0);
    ASSERT_EQ(api.GridSutunEkle(0, "Kod", "BLKODU", 3), 1);
    std::string data = "1\t3\r\n";
    for (const Case &c : kCases)
      data += std::string(c.entegrasyon) + (c.kod ? std::string("\t") + c.kod : std::string()) + "\r\n";
    api.GridHafizadanVeriYukle(0, data.c_str());
    site = FindWindowExW(FindWindowExW(host, nullptr, L"TcxGrid", nullptr), nullptr, L"TcxGridSite", nullptr);
    ASSERT_NE(site, nullptr);
    Ciz();
  }
  void Press(int x, int y, UINT down) {
    SendMessageW(site, down, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(site, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  int PollRecord() {
    int n = -1;
    return api.SeciliKayitNoAl(&n) ? n : -1;
  }
  // Where each record's row lies, found as a user would: clicking from the bottom of the grid upwards
  // (never reaching the headers) and asking which record got the focus, until the first line's row.
  std::map<int, int> FindRows() {
    std::map<int, int> rows;
    RECT rc;
    GetClientRect(site, &rc);
    for (int y = rc.bottom - 3; y > 0; y -= 3) {
      Press(kX, y, WM_LBUTTONDOWN);
      int record = PollRecord();
      if (record > 0 && !rows.count(record)) rows[record] = y;
      if (record == 1) break;
    }
    return rows;
  }
  static constexpr int kX = 40;  // inside the first column
  HWND site = nullptr;
};

TEST_F(HostPolling, DoubleClickedDocumentsReachTheHost) {
  std::map<int, int> rows = FindRows();
  ASSERT_EQ(rows.size(), std::size(kCases));
  int tur = -5, no = -5;
  api.BekleyenBelgeyiAl(&tur, &no);
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    const Case &c = kCases[i];
    Press(kX, rows[i + 1], WM_LBUTTONDOWN);
    Press(kX, rows[i + 1], WM_LBUTTONDBLCLK);
    tur = no = -5;
    unsigned char got = api.BekleyenBelgeyiAl(&tur, &no);
    if (c.tur == 0) {
      EXPECT_EQ(got, 0) << c.entegrasyon;
      EXPECT_EQ(tur, -5) << c.entegrasyon;  // untouched
      EXPECT_EQ(no, -5) << c.entegrasyon;
    } else {
      EXPECT_EQ(got, 1) << c.entegrasyon;
      EXPECT_EQ(tur, c.tur) << c.entegrasyon;
      EXPECT_EQ(no, c.no) << c.entegrasyon;
    }
  }
}

TEST_F(HostPolling, TheFocusedRecordNumberIsCollectedOnce) {
  std::map<int, int> rows = FindRows();
  ASSERT_GE(rows.size(), 3u);
  PollRecord();
  Press(kX, rows[2], WM_LBUTTONDOWN);
  SendMessageW(site, WM_KEYDOWN, VK_DOWN, 0);  // two changes before the host asks: the later one
  EXPECT_EQ(PollRecord(), 3);
  int n = 99;
  EXPECT_EQ(api.SeciliKayitNoAl(&n), 0);
  EXPECT_EQ(n, 99);
}

TEST_F(HostPolling, ValuesOutliveTheGridsAndStayTillCollected) {
  std::map<int, int> rows = FindRows();
  ASSERT_GE(rows.size(), 3u);
  Press(kX, rows[3], WM_LBUTTONDOWN);
  Press(kX, rows[3], WM_LBUTTONDBLCLK);
  api.TumGirileriYokEt();
  int kayit = 0, tur = 0, no = 0;
  EXPECT_EQ(api.SeciliKayitNoAl(&kayit), 1);
  EXPECT_EQ(kayit, 3);
  EXPECT_EQ(api.BekleyenBelgeyiAl(&tur, &no), 1);
  EXPECT_EQ(tur, 2);
  EXPECT_EQ(no, 5);
}

}  // namespace
