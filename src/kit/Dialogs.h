// The kit's modal dialogs behind one small interface: a message box, an input box and the save
// dialog. The library's code calls kit::Dialogs(); by default that is the real Win32 dialogs, and
// tests install a scripted implementation with SetDialogs (or ScopedDialogs) instead.
#pragma once
#include <string>

namespace kit {

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  // A modal message box with the text and one OK button; returns when the user has closed it.
  virtual void ShowMessage(const std::wstring &text) = 0;
  // A modal input box with caption, prompt, an edit field holding value, OK and Cancel. On OK,
  // value becomes the entered text and the result is true; on Cancel value is left as it was.
  virtual bool InputQuery(const std::wstring &caption, const std::wstring &prompt, std::wstring &value) = 0;
  // The modal save dialog with its title, a filter of description|pattern pairs separated by '|'
  // ("Resim (*.bmp)|*.bmp|Tüm Dosyalar (*.*)|*.*") and the extension added to a name typed without
  // one ("bmp"). fileName is the initial name (may be empty) and, when the result is true, the
  // chosen path. The folder must exist, and an existing file is only chosen after the user has
  // confirmed overwriting it.
  virtual bool SaveDialog(const std::wstring &title, const std::wstring &filter, const std::wstring &defaultExt,
                          std::wstring &fileName) = 0;
};

// The dialogs every caller uses: the installed ones, else the real Win32 dialogs.
IDialogs &Dialogs();
// Installs dialogs (not owned; null restores the real ones) and returns the ones installed before.
IDialogs *SetDialogs(IDialogs *dialogs);

// Installs dialogs for the lifetime of the object, then restores the previous ones.
class ScopedDialogs {
 public:
  explicit ScopedDialogs(IDialogs &dialogs) : previous_(SetDialogs(&dialogs)) {}
  ~ScopedDialogs() { SetDialogs(previous_); }
  ScopedDialogs(const ScopedDialogs &) = delete;
  ScopedDialogs &operator=(const ScopedDialogs &) = delete;

 private:
  IDialogs *previous_;
};

}  // namespace kit
