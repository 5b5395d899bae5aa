#include "kit/chart/ChartModel.h"

#include <algorithm>

#include "core/Exception.h"
#include "kit/chart/ChartControl.h"

namespace kit {

namespace {
// Takes item out of owners; the caller destroys what comes back (null when it was not there).
template <class T, class U>
std::unique_ptr<T> TakeOwned(std::vector<std::unique_ptr<T>> &owners, const U *item) {
  auto it = std::find_if(owners.begin(), owners.end(), [&](const auto &p) { return p.get() == item; });
  if (it == owners.end()) return nullptr;
  std::unique_ptr<T> taken = std::move(*it);
  owners.erase(it);
  return taken;
}
}  // namespace

bool ViewFitsDiagram(TdxChartSeriesViewClass viewClass, TdxChartDiagramKind kind) {
  const bool simpleView = viewClass == TdxChartSimpleSeriesPieView || viewClass == TdxChartSimpleSeriesDoughnutView;
  return simpleView == (kind == TdxChartDiagramKind::Simple);
}

// --- points ---------------------------------------------------------------------------------------

const TdxChartPoint &TdxChartSeriesPoints::Items(int index) const {
  if (index < 0 || index >= Count()) throw core::Exception(L"Chart point index out of range");
  return points_[static_cast<size_t>(index)];
}

void TdxChartSeriesPoints::Add(const std::wstring &argument, double value) {
  points_.push_back({argument, value});
  series_.Changed();
}

void TdxChartSeriesPoints::Clear() {
  if (points_.empty()) return;
  points_.clear();
  series_.Changed();
}

// --- series ---------------------------------------------------------------------------------------

TdxChartSeries::TdxChartSeries(TdxChartCustomDiagram &diagram)
    : diagram_(diagram),
      viewClass_(diagram.Kind() == TdxChartDiagramKind::Simple ? TdxChartSimpleSeriesPieView : TdxChartXYSeriesBarView),
      bindingClass_(diagram.Kind() == TdxChartDiagramKind::Simple ? TdxChartSimpleSeriesUnboundDataBinding
                                                                  : TdxChartXYSeriesUnboundDataBinding) {}

int TdxChartSeries::Index() const {
  for (int i = 0; i < diagram_.SeriesCount(); ++i)
    if (diagram_.Series(i) == this) return i;
  return -1;
}

void TdxChartSeries::SetCaption(const std::wstring &caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

void TdxChartSeries::SetViewClass(TdxChartSeriesViewClass viewClass) {
  if (!ViewFitsDiagram(viewClass, diagram_.Kind()))
    throw core::Exception(L"The series view does not fit the diagram");
  viewClass_ = viewClass;
  Changed();
}

void TdxChartSeries::SetDataBindingClass(TdxChartSeriesDataBindingClass bindingClass) {
  bindingClass_ = bindingClass;
  Changed();
}

void TdxChartSeries::Free() { diagram_.RemoveSeries(this); }

void TdxChartSeries::Changed() { diagram_.Changed(); }

// --- diagrams -------------------------------------------------------------------------------------

TdxChartCustomDiagram::TdxChartCustomDiagram(TComponent *owner, TdxChartDiagramKind kind)
    : TComponent(owner), kind_(kind) {}

TdxChartCustomDiagram::~TdxChartCustomDiagram() {
  if (chart_) chart_->RemoveDiagram(this);
}

void TdxChartCustomDiagram::SetCaption(const std::wstring &caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed();
}

TdxChartSeries *TdxChartCustomDiagram::Series(int index) const {
  if (index < 0 || index >= SeriesCount()) return nullptr;
  return series_[static_cast<size_t>(index)].get();
}

TdxChartSeries *TdxChartCustomDiagram::AddSeries(const std::wstring &caption) {
  series_.push_back(std::make_unique<TdxChartSeries>(*this));
  TdxChartSeries *s = series_.back().get();
  s->SetCaption(caption);
  Changed();
  return s;
}

void TdxChartCustomDiagram::RemoveSeries(TdxChartSeries *series) {
  if (TakeOwned(series_, series)) Changed();
}

void TdxChartCustomDiagram::Changed() {
  if (chart_) chart_->Invalidate();
}

}  // namespace kit
