#include <algorithm>
#include <charconv>
#include <map>

#include "core/Exception.h"
#include "core/text/Utf.h"
#include "core/xlsx/Workbook.h"
#include "core/xlsx/Xml.h"
#include "core/xlsx/Zip.h"

namespace core::xlsx {

namespace {

using core::text::Utf8ToWide;

[[noreturn]] void Fail(const std::wstring &what) { throw core::Exception(L"Invalid workbook: " + what); }

// The format codes of the built-in number formats that have one.
std::wstring BuiltinFormat(int id) {
  switch (id) {
    case 1: return L"0";
    case 2: return L"0.00";
    case 3: return L"#,##0";
    case 4: return L"#,##0.00";
    case 9: return L"0%";
    case 10: return L"0.00%";
    case 11: return L"0.00E+00";
    case 14: return L"mm-dd-yy";
    case 15: return L"d-mmm-yy";
    case 16: return L"d-mmm";
    case 17: return L"mmm-yy";
    case 18: return L"h:mm AM/PM";
    case 19: return L"h:mm:ss AM/PM";
    case 20: return L"h:mm";
    case 21: return L"h:mm:ss";
    case 22: return L"m/d/yy h:mm";
    case 45: return L"mm:ss";
    case 46: return L"[h]:mm:ss";
    case 47: return L"mmss.0";
    case 49: return L"@";
    default: return L"";
  }
}

int ToInt(const std::string &s, int fallback = 0) {
  int v = fallback;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() ? v : fallback;
}

bool ToDouble(const std::string &s, double &v) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool IsTrue(const std::string &s) { return s == "1" || s == "true"; }

// Relationship targets of a part, by id and by type (the type's last path segment).
struct Relations {
  std::map<std::string, std::string> byId, byType;
};

std::string Folder(const std::string &part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Resolves a target relative to the folder of the part that names it ("/xl/x.xml" is absolute).
std::string Resolve(const std::string &folder, const std::string &target) {
  std::string path = target.size() > 0 && target[0] == '/' ? target.substr(1) : folder + target;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    const std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!seg.empty() && seg != ".") {
      parts.push_back(seg);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string out;
  for (const std::string &p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

Relations ReadRelations(const ZipReader &zip, const std::string &part) {
  Relations rels;
  const std::string folder = Folder(part);
  const std::string relsPath = folder + "_rels/" + part.substr(folder.size()) + ".rels";
  const ZipReader::Entry *entry = zip.Find(relsPath);
  if (!entry) return rels;
  const std::string xml = zip.Read(*entry);
  XmlReader x(xml);
  while (x.Next() != XmlReader::Node::End) {
    if (x.Current() != XmlReader::Node::StartElement || x.LocalName() != "Relationship") continue;
    if (x.Attribute("TargetMode") == "External") continue;
    const std::string target = Resolve(folder, x.Attribute("Target"));
    std::string type = x.Attribute("Type");
    type = type.substr(type.rfind('/') + 1);
    rels.byId[x.Attribute("Id")] = target;
    rels.byType.emplace(type, target);
  }
  return rels;
}

struct Styles {
  std::vector<std::wstring> xfFormat;  // per cell format: its number format code
  std::vector<bool> xfBold;
};

Styles ReadStyles(const std::string &xml) {
  Styles styles;
  std::map<int, std::wstring> numFmts;
  std::vector<bool> fontBold;
  XmlReader x(xml);
  enum class In { None, Fonts, CellXfs } in = In::None;
  while (x.Next() != XmlReader::Node::End) {
    const std::string_view name = x.LocalName();
    if (x.Current() == XmlReader::Node::EndElement) {
      if (name == "fonts" || name == "cellXfs") in = In::None;
      continue;
    }
    if (x.Current() != XmlReader::Node::StartElement) continue;
    if (name == "numFmt") {
      numFmts[ToInt(x.Attribute("numFmtId"), -1)] = Utf8ToWide(x.Attribute("formatCode"));
    } else if (name == "fonts") {
      in = In::Fonts;
    } else if (name == "cellXfs") {
      in = In::CellXfs;
    } else if (name == "cellStyleXfs" || name == "dxfs") {
      x.Skip();
    } else if (in == In::Fonts && name == "font") {
      fontBold.push_back(false);
    } else if (in == In::Fonts && name == "b" && !fontBold.empty()) {
      std::string val;
      fontBold.back() = !x.Attribute("val", val) || IsTrue(val);
    } else if (in == In::CellXfs && name == "xf") {
      const int id = ToInt(x.Attribute("numFmtId"));
      const auto it = numFmts.find(id);
      styles.xfFormat.push_back(it != numFmts.end() ? it->second : BuiltinFormat(id));
      const int font = ToInt(x.Attribute("fontId"));
      styles.xfBold.push_back(font >= 0 && font < static_cast<int>(fontBold.size()) && fontBold[font]);
    }
  }
  return styles;
}

std::vector<std::wstring> ReadSharedStrings(const std::string &xml) {
  std::vector<std::wstring> strings;
  XmlReader x(xml);
  std::string current;
  bool inString = false, inPhonetic = false;
  while (x.Next() != XmlReader::Node::End) {
    const std::string_view name = x.LocalName();
    if (x.Current() == XmlReader::Node::StartElement) {
      if (name == "si") {
        inString = true;
        current.clear();
      } else if (name == "rPh") {
        inPhonetic = true;
      } else if (name == "t" && inString && !inPhonetic) {
        current += x.ReadElementText();
      }
    } else if (x.Current() == XmlReader::Node::EndElement) {
      if (name == "si") {
        strings.push_back(Utf8ToWide(current));
        inString = false;
      } else if (name == "rPh") {
        inPhonetic = false;
      }
    }
  }
  return strings;
}

void ReadWorksheet(const std::string &xml, const Styles &styles, const std::vector<std::wstring> &strings,
                   Sheet &sheet) {
  XmlReader x(xml);
  int row = -1, column = -1;
  // The current cell.
  std::string type, value, inlineText;
  int style = 0;
  bool inCell = false, hasValue = false, hasInline = false;
  while (x.Next() != XmlReader::Node::End) {
    const std::string_view name = x.LocalName();
    if (x.Current() == XmlReader::Node::StartElement) {
      if (name == "outlinePr") {
        std::string below;
        if (x.Attribute("summaryBelow", below)) sheet.SummaryRowsAbove = !IsTrue(below);
      } else if (name == "pane") {
        if (x.Attribute("state") == "frozen") {
          // Rows frozen above the sheet's last row (a pane of the whole sheet would hide nothing).
          const int frozen = ToInt(x.Attribute("ySplit"));
          if (frozen < 0 || frozen >= kMaxRows) Fail(L"frozen rows out of range");
          sheet.FrozenRows = frozen;
        }
      } else if (name == "col") {
        const int min = ToInt(x.Attribute("min")), max = ToInt(x.Attribute("max"));
        double width = 0;
        if (min >= 1 && max >= min && max <= kMaxColumns && ToDouble(x.Attribute("width"), width)) {
          if (static_cast<int>(sheet.ColumnWidths.size()) < max) sheet.ColumnWidths.resize(max);
          for (int c = min; c <= max; ++c) sheet.ColumnWidths[c - 1] = width;
        }
      } else if (name == "row") {
        std::string r;
        if (x.Attribute("r", r)) {
          const int number = ToInt(r);  // from 1; 0 when it is no number
          if (number < 1 || number > kMaxRows) Fail(L"row number out of range");
          row = number - 1;
        } else if (++row >= kMaxRows) {
          Fail(L"row number out of range");
        }
        column = -1;
        Row &rw = sheet.RowAt(row);
        rw.OutlineLevel = static_cast<std::uint8_t>(std::clamp(ToInt(x.Attribute("outlineLevel")), 0, 7));
        rw.Hidden = IsTrue(x.Attribute("hidden"));
        rw.Collapsed = IsTrue(x.Attribute("collapsed"));
      } else if (name == "c") {
        if (row < 0) Fail(L"cell outside a row");
        std::string ref;
        int refRow = row, refColumn = column + 1;
        if (x.Attribute("r", ref) && !ParseCellReference(ref, refRow, refColumn)) Fail(L"bad cell reference");
        column = refColumn;
        type = x.Attribute("t");
        style = ToInt(x.Attribute("s"));
        value.clear();
        inlineText.clear();
        hasValue = hasInline = false;
        inCell = true;
      } else if (inCell && name == "v") {
        value = x.ReadElementText();
        hasValue = true;
      } else if (inCell && name == "is") {
        // Inline string: the text of its runs, without phonetic runs.
        const int depth = x.Depth();
        while (x.Next() != XmlReader::Node::End) {
          if (x.Current() == XmlReader::Node::EndElement && x.Depth() < depth) break;
          if (x.Current() == XmlReader::Node::StartElement) {
            if (x.LocalName() == "rPh") x.Skip();
            else if (x.LocalName() == "t") inlineText += x.ReadElementText();
          }
        }
        hasInline = true;
      } else if (inCell && name == "f") {
        x.Skip();
      }
    } else if (x.Current() == XmlReader::Node::EndElement && name == "c" && inCell) {
      inCell = false;
      const bool bold = style >= 0 && style < static_cast<int>(styles.xfBold.size()) && styles.xfBold[style];
      const std::wstring format =
          style >= 0 && style < static_cast<int>(styles.xfFormat.size()) ? styles.xfFormat[style] : std::wstring();
      if (type == "inlineStr" || (hasInline && !hasValue)) {
        sheet.SetText(row, column, Utf8ToWide(inlineText), bold);
      } else if (!hasValue) {
        Cell &c = sheet.CellAt(row, column);
        c = Cell{};
        c.Bold = bold;
        c.Format = sheet.AddFormat(format);
      } else if (type == "s") {
        const int index = ToInt(value, -1);
        if (index < 0 || index >= static_cast<int>(strings.size())) Fail(L"shared string index out of range");
        sheet.SetText(row, column, strings[index], bold);
      } else if (type == "str" || type == "e") {
        sheet.SetText(row, column, Utf8ToWide(value), bold);
      } else {
        double number = 0;
        if (!ToDouble(value, number)) Fail(L"bad number \"" + Utf8ToWide(value) + L"\"");
        if (type != "b" && IsDateFormat(format)) sheet.SetDate(row, column, number, format, bold);
        else sheet.SetNumber(row, column, number, format, bold);
      }
    }
  }
}

}  // namespace

Sheet ReadWorkbook(std::string_view bytes) {
  const ZipReader zip(bytes);
  const Relations package = ReadRelations(zip, "");
  const auto office = package.byType.find("officeDocument");
  const std::string workbookPath = office != package.byType.end() ? office->second : "xl/workbook.xml";
  const ZipReader::Entry *workbookEntry = zip.Find(workbookPath);
  if (!workbookEntry) Fail(L"no workbook part");
  const Relations rels = ReadRelations(zip, workbookPath);

  Sheet sheet;
  std::string sheetId;
  {
    const std::string xml = zip.Read(*workbookEntry);
    XmlReader x(xml);
    while (x.Next() != XmlReader::Node::End) {
      if (x.Current() == XmlReader::Node::StartElement && x.LocalName() == "sheet") {
        sheet.Name = Utf8ToWide(x.Attribute("name"));
        sheetId = x.Attribute("r:id");
        break;
      }
    }
  }
  const auto sheetTarget = rels.byId.find(sheetId);
  if (sheetTarget == rels.byId.end()) Fail(L"no worksheet");

  Styles styles;
  if (auto it = rels.byType.find("styles"); it != rels.byType.end() && zip.Find(it->second))
    styles = ReadStyles(zip.Read(it->second));
  std::vector<std::wstring> strings;
  if (auto it = rels.byType.find("sharedStrings"); it != rels.byType.end() && zip.Find(it->second))
    strings = ReadSharedStrings(zip.Read(it->second));
  ReadWorksheet(zip.Read(sheetTarget->second), styles, strings, sheet);
  return sheet;
}

}  // namespace core::xlsx
