// Vector icons: any bytes read as an SVG document (or refused), its shapes fitted into a rectangle; and
// any text read as each attribute value syntax (paint, transform list, path data, numbers, lengths).
#include <string>

#include "FuzzSupport.h"
#include "core/svg/Document.h"

using namespace core::svg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text = fuzz::Bytes(data, size);
  if (const auto doc = ParseDocument(text)) {
    FUZZ_CHECK(doc->viewWidth > 0 && doc->viewHeight > 0);
    const Matrix fit = FitViewBox(*doc, 0, 0, 16, 16);
    for (const Shape &shape : doc->shapes) {
      FUZZ_CHECK(!shape.path.empty() && shape.path.front().verb == Verb::Move);
      FUZZ_CHECK(shape.fillOpacity >= 0 && shape.fillOpacity <= 1 && shape.strokeOpacity >= 0 && shape.strokeOpacity <= 1);
      for (const PathOp &op : shape.path) fit.Then(shape.transform).Apply(op.pts[0]);
    }
  }
  ParsePaint(text);
  ParseTransform(text);
  ParseNumberList(text);
  ParseLength(text);
  const Path path = ParsePathData(text);
  FUZZ_CHECK(path.empty() || path.front().verb == Verb::Move);
  return 0;
}
