/*
 * velmora.h - the host-facing interface of Velmora.dll.
 *
 * Every function is exported under its plain, undecorated name and uses the stdcall convention.
 * Texts are NUL-terminated 8-bit strings in the system's ANSI code page (a null pointer counts as an
 * empty text). Handles, indexes and numbers are 32-bit. Call everything from the thread that owns
 * the parent windows (the host's user-interface thread).
 *
 * Errors: no C++ exception ever leaves the library. Six functions let an error reach the host:
 * GridUstAltBilgiAyarla, GridDosyadanVeriYukle and GridHafizadanVeriYukle every error they do not
 * settle, and GridSutunEkle, GridKonumlandir and TumGirileriYokEt only an error outside the
 * library's own kind (running out of memory, say); the other functions never do. Such an error is
 * raised as a Windows structured exception with the code VELMORA_EXCEPTION_CODE;
 * ExceptionInformation[0] points to the NUL-terminated UTF-16 message and ExceptionInformation[1]
 * to the same message in the ANSI code
 * page. The pointers are valid while the exception is being handled. A host written in Delphi sees
 * it as an EExternalException; a C host can catch it with __try/__except or a vectored handler.
 */
#ifndef VELMORA_H
#define VELMORA_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef VELMORA_BUILDING
#define VELMORA_API /* exported through Velmora.def, under plain names */
#else
#define VELMORA_API __declspec(dllimport)
#endif

/* Code of the structured exception raised for an error that reaches the host. */
#define VELMORA_EXCEPTION_CODE 0xE0564D52u /* 'VMR', customer bit set */

/* Creates a grid in the window `parent` at the given bounds (top before left). Returns the grid's
   index (its position among the existing grids), -1 for a null handle or one that is not a window,
   -99 when the creation fails (for example a name that is not an identifier, or a settings file
   that cannot be read); a failed creation leaves no grid behind and takes no index. */
VELMORA_API int __stdcall GridOlustur(HWND parent, const char *name, int top, int left, int width,
                                      int height);

/* Adds a column; typeCode is the field type code (1 text, 2/3/4/14/25/26 integer, 6/7/8/37 decimal,
   36 date-time). Returns the new column's index, -1 for an invalid grid index or a reported error. */
VELMORA_API int __stdcall GridSutunEkle(int gridIndex, const char *caption, const char *fieldName,
                                        unsigned int typeCode);

/* Loads tab-separated rows: the first line holds one type code per column, each further line is one
   record. From a file (byte-order mark detected, otherwise the ANSI code page) or from memory. */
VELMORA_API void __stdcall GridDosyadanVeriYukle(int gridIndex, const char *fileName);
VELMORA_API void __stdcall GridHafizadanVeriYukle(int gridIndex, const char *data);

/* Stores the header and footer texts of the detailed Excel export under gridIndex (any value).
   Lines are separated by CR LF, cells by TAB. */
VELMORA_API void __stdcall GridUstAltBilgiAyarla(int gridIndex, const char *header,
                                                 const char *footer);

/* Moves a grid; does nothing for an invalid index. */
VELMORA_API void __stdcall GridKonumlandir(int gridIndex, int top, int left, int width, int height);

/* Destroys every grid whose parent is `parent`; later grids' indexes shift down. */
VELMORA_API void __stdcall GridYokEt(HWND parent);

/* Destroys every grid and the grid list; a later GridOlustur starts afresh. */
VELMORA_API void __stdcall TumGirileriYokEt(void);

/* Polling: each returns 1 with the latest value and clears it, or 0 and leaves *outputs untouched.
   The result is one byte (a C bool / Delphi Boolean).
   BekleyenBelgeyiAl: the document of the row double-clicked last (only rows with a value in the
   column of field name "blkodu" count). Its "entegrasyon" value gives kind 1 ("FT_" or "FTO_"),
   2 ("IRS_") or 3 ("teklif") with the number after its first "_"; a value with none of these tags
   gives kind 4 with the row's "blkodu" value as the number (0 when that is no integer). */
VELMORA_API unsigned char __stdcall BekleyenBelgeyiAl(int *documentKind, int *documentNumber);
VELMORA_API unsigned char __stdcall SeciliKayitNoAl(int *recordNumber);

/* Pointer to the library's application context (opaque to hosts). */
extern VELMORA_API void *_Form1;

#ifdef __cplusplus
}
#endif

#endif /* VELMORA_H */
