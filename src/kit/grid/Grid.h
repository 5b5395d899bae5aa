// TcxGrid: the grid control. A window of class "TcxGrid" parented to a host window, with a child site
// of class "TcxGridSite" that paints the active view and takes input. One or more levels, each
// showing a table view.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/Align.h"
#include "kit/grid/GridSite.h"
#include "kit/grid/TableView.h"

namespace kit {

class TcxGrid;

class TcxGridLevel {
 public:
  TcxGridTableView *GridView = nullptr;  // not owned: views belong to the grid
};

class TcxGrid {
 public:
  TcxGrid();  // created with no owner
  ~TcxGrid();
  TcxGrid(const TcxGrid &) = delete;
  TcxGrid &operator=(const TcxGrid &) = delete;

  const std::wstring &Name() const { return name_; }
  // A non-empty name must be an identifier: a letter or "_" first, then letters, digits or "_".
  // Throws core::Exception otherwise.
  void SetName(const std::wstring &name);

  HWND ParentWindow() const { return parent_; }
  void SetParentWindow(HWND parent);  // null detaches the control from its host window

  TAlign Align = alNone;
  void SetVisible(bool v);
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);

  // A style object released with the grid.
  TcxStyle *CreateStyle();

  // Creates a table view owned by the grid.
  TcxGridTableView *CreateView();
  std::vector<std::unique_ptr<TcxGridLevel>> Levels;
  TcxGridLevel *AddLevel();
  // The view of the first level, or null.
  TcxGridTableView *ActiveView() const;

  // The grid window ("TcxGrid") and its site ("TcxGridSite"); null while not parented.
  HWND Handle() const { return hwnd_; }
  HWND SiteHandle() const { return siteHwnd_; }

  // Right-click on the grid: the control that received it, the mouse position in its client
  // coordinates, and Handled (true keeps any default menu away).
  std::function<void(void *sender, POINT mousePos, bool &handled)> OnContextPopup;

  // The grid whose window (or site) is hwnd, or null.
  static TcxGrid *FromHandle(HWND hwnd);

  // Called when the grid window is destroyed from outside (with its host window): the control
  // keeps working without windows until it is parented again.
  void WindowsDestroyed();

  // The painting and input of the site window.
  GridSite &Site() { return site_; }

  // The messages of the grid window and of the site window (their window procedure hands them here).
  LRESULT GridMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT SiteMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

 private:
  std::wstring name_;
  HWND parent_ = nullptr;
  HWND hwnd_ = nullptr;
  HWND siteHwnd_ = nullptr;
  bool visible_ = true;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 100;
  GridSite site_{*this};  // declared before the views: it outlives them
  std::vector<std::unique_ptr<TcxGridTableView>> views_;
  std::vector<std::unique_ptr<TcxStyle>> styles_;

  void CreateWindows();
  void DestroyWindows();
  void ApplyBounds();
};

}  // namespace kit
