// Dialogs for tests: records every message box, input box and save dialog asked for and answers
// from queues instead of showing anything. Install it with kit::ScopedDialogs for a test.
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kit/Dialogs.h"

namespace sandbox {

class ScriptedDialogs : public kit::IDialogs {
 public:
  struct Input {
    std::wstring caption, prompt, initial;
  };
  struct Save {
    std::wstring title, filter, defaultExt, initial;
  };

  std::vector<std::wstring> messages;  // the text of every message box, in order
  std::vector<Input> inputs;           // every input box
  std::vector<Save> saves;             // every save dialog
  // The next answers: a text is OK with that text (the chosen file name), nullopt is Cancel. An
  // empty queue answers Cancel.
  std::deque<std::optional<std::wstring>> inputAnswers, saveAnswers;

  void ShowMessage(const std::wstring &text) override { messages.push_back(text); }

  bool InputQuery(const std::wstring &caption, const std::wstring &prompt, std::wstring &value) override {
    inputs.push_back({caption, prompt, value});
    return Answer(inputAnswers, value);
  }

  bool SaveDialog(const std::wstring &title, const std::wstring &filter, const std::wstring &defaultExt,
                  std::wstring &fileName) override {
    saves.push_back({title, filter, defaultExt, fileName});
    return Answer(saveAnswers, fileName);
  }

 private:
  static bool Answer(std::deque<std::optional<std::wstring>> &answers, std::wstring &value) {
    if (answers.empty()) return false;
    std::optional<std::wstring> a = answers.front();
    answers.pop_front();
    if (!a) return false;
    value = *a;
    return true;
  }
};

}  // namespace sandbox
