// The content of a chart control: diagrams, their series, the series' points and the settings that
// decide how they are shown (view class, value labels, legend). Nothing here paints: ChartLayout
// measures and places, ChartPaint draws.
//
// Ownership: diagrams are components. One added in code belongs to the chart control; one read
// from a form layout belongs to the form and is placed in the control. Either way the control lists
// it until it is destroyed: Free() (or its owner) destroys it and it leaves the control. A diagram
// owns its series; Free() on a series removes it from its diagram and destroys it. Every change made through a method tells the control,
// which repaints (once per outermost EndUpdate while an update is open). The plain setting fields
// (Legend, ValueLabels, ArgumentField) are read when painting: set them inside an update, or call
// the control's Invalidate.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kit/forms/Component.h"

namespace kit {

class TdxChartControl;
class TdxChartCustomDiagram;

// The view class of a series, under the class names the chart form's layout uses. The first two
// belong to XY diagrams, the other two to simple diagrams.
enum TdxChartSeriesViewClass {
  TdxChartXYSeriesBarView,
  TdxChartXYSeriesLineView,
  TdxChartSimpleSeriesPieView,
  TdxChartSimpleSeriesDoughnutView,
};
// The data binding class of a series: points added in code, for XY and for simple series.
enum TdxChartSeriesDataBindingClass {
  TdxChartXYSeriesUnboundDataBinding,
  TdxChartSimpleSeriesUnboundDataBinding,
};
// The value type of the arguments (only texts are drawn; the type is kept as set).
enum TdxChartValueTypeClass { TdxChartStringValueType, TdxChartIntegerValueType, TdxChartFloatValueType };

enum class TdxChartDiagramKind { XY, Simple };

struct TdxChartPoint {
  std::wstring Argument;
  double Value = 0;
};

class TdxChartSeries;

class TdxChartSeriesPoints {
 public:
  explicit TdxChartSeriesPoints(TdxChartSeries &series) : series_(series) {}
  int Count() const { return static_cast<int>(points_.size()); }
  const TdxChartPoint &Items(int index) const;  // throws core::Exception outside 0..Count-1
  const std::wstring &Arguments(int index) const { return Items(index).Argument; }
  double Values(int index) const { return Items(index).Value; }
  void Add(const std::wstring &argument, double value);
  void Clear();

 private:
  TdxChartSeries &series_;
  std::vector<TdxChartPoint> points_;
};

struct TdxChartFontOptions {
  int Size = 8;  // points
  bool Bold = false;
};

// The labels that show each point's value beside it. TextFormat: "{A}" is the argument, "{V}" the
// value and "{V:format}" the value in a number format ("#,##0"); an empty format shows the value.
struct TdxChartValueLabels {
  bool Visible = false;
  std::wstring TextFormat;
  TdxChartFontOptions Font;
};

struct TdxChartSeriesView {
  TdxChartValueLabels ValueLabels;
};

struct TdxChartArgumentField {
  TdxChartValueTypeClass ValueType = TdxChartStringValueType;
};

struct TdxChartSeriesDataBinding {
  TdxChartArgumentField ArgumentField;
};

class TdxChartSeries {
 public:
  explicit TdxChartSeries(TdxChartCustomDiagram &diagram);
  TdxChartSeries(const TdxChartSeries &) = delete;
  TdxChartSeries &operator=(const TdxChartSeries &) = delete;

  int Index() const;  // position in the diagram's series

  const std::wstring &Caption() const { return caption_; }
  void SetCaption(const std::wstring &caption);

  // Setting a view class of the other diagram family throws core::Exception.
  TdxChartSeriesViewClass ViewClass() const { return viewClass_; }
  void SetViewClass(TdxChartSeriesViewClass viewClass);
  TdxChartSeriesDataBindingClass DataBindingClass() const { return bindingClass_; }
  void SetDataBindingClass(TdxChartSeriesDataBindingClass bindingClass);

  TdxChartSeriesDataBinding DataBinding;
  TdxChartSeriesView View;
  TdxChartSeriesPoints Points{*this};

  // Removes the series from its diagram and destroys it.
  void Free();

  void Changed();  // tells the control that the series changed

 private:
  TdxChartCustomDiagram &diagram_;
  std::wstring caption_;
  TdxChartSeriesViewClass viewClass_;
  TdxChartSeriesDataBindingClass bindingClass_;
};

struct TdxChartLegend {
  bool Visible = false;
};

class TdxChartCustomDiagram : public TComponent {
 public:
  TdxChartCustomDiagram(TComponent *owner, TdxChartDiagramKind kind);
  ~TdxChartCustomDiagram() override;

  // The control showing the diagram; null until it is placed in one (and after the control went).
  TdxChartControl *Chart() const { return chart_; }
  TdxChartDiagramKind Kind() const { return kind_; }

  const std::wstring &Caption() const { return caption_; }
  void SetCaption(const std::wstring &caption);
  TdxChartLegend Legend;

  int SeriesCount() const { return static_cast<int>(series_.size()); }
  TdxChartSeries *Series(int index) const;  // null outside 0..SeriesCount-1
  // A new series at the end, with the first view class and the unbound binding of the family.
  TdxChartSeries *AddSeries(const std::wstring &caption = L"");

  // Removes the diagram from its chart and destroys it.
  void Free() { delete this; }

  void Changed();

 private:
  friend class TdxChartSeries;
  friend class TdxChartControl;
  TdxChartControl *chart_ = nullptr;
  TdxChartDiagramKind kind_;
  std::wstring caption_;
  std::vector<std::unique_ptr<TdxChartSeries>> series_;
  void RemoveSeries(TdxChartSeries *series);
};

// Bars and lines over text arguments, with a value axis.
class TdxChartXYDiagram : public TdxChartCustomDiagram {
 public:
  explicit TdxChartXYDiagram(TComponent *owner) : TdxChartCustomDiagram(owner, TdxChartDiagramKind::XY) {}
  const wchar_t *ClassName() const override { return L"TdxChartXYDiagram"; }
};

// One pie or doughnut per series.
class TdxChartSimpleDiagram : public TdxChartCustomDiagram {
 public:
  explicit TdxChartSimpleDiagram(TComponent *owner) : TdxChartCustomDiagram(owner, TdxChartDiagramKind::Simple) {}
  const wchar_t *ClassName() const override { return L"TdxChartSimpleDiagram"; }
};

// Whether a view class belongs to the diagram family.
bool ViewFitsDiagram(TdxChartSeriesViewClass viewClass, TdxChartDiagramKind kind);

}  // namespace kit
