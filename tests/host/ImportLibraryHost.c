/* A C host linked against Velmora.lib: the declarations of velmora.h resolve to the DLL's exports. */
#include <stdio.h>

#include "support/ExitCode.h"
#include "velmora.h"

static int Run(void) {
  int kind = 0, number = 0, record = 0;
  if (GridOlustur(NULL, "G", 0, 0, 10, 10) != -1) return 1;
  if (GridSutunEkle(5, "A", "B", 1) != -1) return 2;
  if (BekleyenBelgeyiAl(&kind, &number) != 0 || SeciliKayitNoAl(&record) != 0) return 3;
  GridKonumlandir(9, 0, 0, 1, 1);
  TumGirileriYokEt();
  if (_Form1 == NULL) return 4;
  puts("import library host: ok");
  return 0;
}

int main(void) { return ReportExitCode(Run()); }
