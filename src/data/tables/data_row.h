/*
 * Gives a row class its fields, getters and all conversions from one column list. The macro turns
 * the list into Columns(), a tuple of column names and member pointers, and DataRow walks that
 * tuple with std::apply, choosing a RowCells overload by each column's type. Parsers and writers
 * share the tuple, so their column order cannot drift apart; reordering the list changes both the
 * binary and the text layout.
 */
#pragma once
// The declarative row mechanism. A row class lists its columns once, in column order:
//
//   class DRHeroLevel final : public DataRow<DRHeroLevel> {
//    public:
//     static constexpr std::string_view kTableName = "HeroLevel";
//     static constexpr int kSkippedTextCell = kNoSkippedCell;
//     OMBREL_DATA_ROW(DRHeroLevel, (Int, Exp))
//   };
//
// The list makes a public getter per column (named as the column), a private field, and
// drives both parsers, the binary writer and the text form.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/binary_reader_extension.h"
#include "data/tables/binary_row_reader.h"
#include "data/tables/binary_row_writer.h"
#include "data/tables/data_table_extension.h"
#include "data/tables/table_error.h"
#include "data/tables/table_row.h"
#include "data/tables/text_cells.h"

namespace Ombrel {

// Cell types of a column.
using Int = int32_t;
using Float = float;
using Bool = bool;
using Text = std::string;
using IntArray = std::vector<int32_t>;

// Negative, so it cannot be mistaken for a real cell index. CellIndex and InsertComment both test
// for it.
inline constexpr int kNoSkippedCell = -1;

// Ties a column's name to the field that holds it, so that one generic step can reach the field in
// whichever row object is being handled.
template <class Row, class T>
struct RowColumn {
  std::string_view name;
  T Row::*member;
};
// Deduces the row and cell types from the member pointer, so the column macro does not have to
// pass them.
template <class Row, class T>
constexpr RowColumn<Row, T> MakeRowColumn(std::string_view name, T Row::*member) {
  return {name, member};
}
// Leads every column list so that the list macro can put a comma before each column.
struct RowColumnsBegin {};

namespace RowCells {
// A column type needs an overload in each of the four sets: Read, Parse, Write and Format. They
// must be declared above DataRow, because its qualified calls see only the overloads declared
// before the template. Read and Write must also agree on the encoding.
inline void Read(BinaryRowReader& r, Int& v) { v = r.Read7BitEncodedInt(); }
inline void Read(BinaryRowReader& r, Float& v) { v = r.ReadSingle(); }
inline void Read(BinaryRowReader& r, Bool& v) { v = r.ReadBoolean(); }
inline void Read(BinaryRowReader& r, Text& v) { v = r.ReadString(); }
inline void Read(BinaryRowReader& r, IntArray& v) { v = BinaryReaderExtension::ReadInt32Array(r); }

inline void Parse(std::string_view c, Int& v) { v = TextCells::ParseInt(c); }
inline void Parse(std::string_view c, Float& v) { v = TextCells::ParseFloat(c); }
inline void Parse(std::string_view c, Bool& v) { v = TextCells::ParseBool(c); }
// Copies the text, since the cell is only a view into the row string.
inline void Parse(std::string_view c, Text& v) { v = std::string(c); }
inline void Parse(std::string_view c, IntArray& v) { v = DataTableExtension::ParseInt32Array(c); }

inline void Write(BinaryRowWriter& w, const Int& v) { w.Write7BitEncodedInt(v); }
inline void Write(BinaryRowWriter& w, const Float& v) { w.WriteSingle(v); }
inline void Write(BinaryRowWriter& w, const Bool& v) { w.WriteBoolean(v); }
inline void Write(BinaryRowWriter& w, const Text& v) { w.WriteString(v); }
inline void Write(BinaryRowWriter& w, const IntArray& v) { w.WriteInt32Array(v); }

inline std::string Format(const Int& v) { return std::to_string(v); }
inline std::string Format(const Float& v) { return TextCells::FormatFloat(v); }
inline std::string Format(const Bool& v) { return TextCells::FormatBool(v); }
inline std::string Format(const Text& v) { return v; }
inline std::string Format(const IntArray& v) { return TextCells::FormatIntArray(v); }
}  // namespace RowCells

// Derived passes itself as the template argument and supplies kTableName, kSkippedTextCell and
// Columns(). The macro makes DataRow a friend, which lets it reach the private fields and
// Columns().
template <class Derived>
class DataRow : public TableRow {
 public:
  int Id() const override { return m_Id; }

  // Cell 0 is ignored, cell 1 is the id and the columns follow. A row with too few cells throws
  // rather than returning false.
  bool ParseDataRow(std::string_view dataRowString, void* /*userData*/) override {
    auto cells = TextCells::SplitRow(dataRowString);
    m_Id = TextCells::ParseInt(Cell(cells, 1, "Id"));
    int column = 0;
    // The comma fold runs from left to right, so the shared counter gives each column its place in
    // the list.
    std::apply([&](const auto&... c) { (ParseColumn(cells, column, c), ...); }, Derived::Columns());
    // Called through Self() so that a row class's own version, which hides the empty one here, is
    // chosen without a virtual call. It must come after the columns, as it may build on their
    // values.
    Self().GeneratePropertyArray();
    return true;
  }

  bool ParseDataRow(const uint8_t* dataRowBytes, size_t startIndex, size_t length,
                    void* /*userData*/) override {
    BinaryRowReader reader(dataRowBytes, startIndex, length);
    // Binary rows start directly with the id and have no comment cell, so kSkippedTextCell plays
    // no part here.
    m_Id = reader.Read7BitEncodedInt();
    std::apply([&](const auto&... c) { (ReadColumn(reader, c), ...); }, Derived::Columns());
    Self().GeneratePropertyArray();
    return true;
  }

  std::string_view TableName() const override { return Derived::kTableName; }

  // Must mirror the binary parser: the id first, then the columns in list order.
  void WriteDataRow(BinaryRowWriter& writer) const override {
    writer.Write7BitEncodedInt(m_Id);
    std::apply([&](const auto&... c) { (WriteColumn(writer, c), ...); }, Derived::Columns());
  }

  std::vector<std::string> ToTextCells() const override {
    std::vector<std::string> cells{"", std::to_string(m_Id)};
    std::apply([&](const auto&... c) { (FormatColumn(cells, c), ...); }, Derived::Columns());
    // Runs last, so the insertion index is the comment's final position. Parsing does not keep the
    // comment's text, so the cell comes back empty.
    InsertComment(cells, "");
    return cells;
  }

  std::vector<std::string> TextHeader() const override {
    std::vector<std::string> cells{"", "Id"};
    std::apply([&](const auto&... c) { (NameColumn(cells, c), ...); }, Derived::Columns());
    InsertComment(cells, "#");
    return cells;
  }

 protected:
  // Rows with a keyed column group rebuild it here after every parse.
  void GeneratePropertyArray() {}

 private:
  // The cast is valid only because the object really is a Derived, so a row class must name itself
  // as the template argument.
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }

  // Text cell of data column `column`: from cell 2 on, stepping over the comment cell.
  static size_t CellIndex(int column) {
    int cell = 2 + column;
    // With kSkippedTextCell at 3, columns 0, 1 and 2 come from cells 2, 4 and 5.
    if (Derived::kSkippedTextCell != kNoSkippedCell && cell >= Derived::kSkippedTextCell) ++cell;
    return static_cast<size_t>(cell);
  }

  static std::string_view Cell(const std::vector<std::string_view>& cells, size_t index,
                               std::string_view name) {
    // Only missing cells are an error; surplus cells are accepted. The name is used just for the
    // message.
    if (index >= cells.size()) {
      throw DataTableError("Row of table '" + std::string(Derived::kTableName) + "' has " +
                           std::to_string(cells.size()) + " cells; column '" + std::string(name) +
                           "' needs cell " + std::to_string(index) + ".");
    }
    return cells[index];
  }

  static void InsertComment(std::vector<std::string>& cells, const char* text) {
    if (Derived::kSkippedTextCell != kNoSkippedCell) {
      // Puts the comment at the index that CellIndex steps over, so the written cells parse back
      // into the same columns. The index must not exceed the number of cells built so far.
      cells.insert(cells.begin() + Derived::kSkippedTextCell, text);
    }
  }

  // Takes the marker that leads the tuple and leaves the counter alone, so the first real column
  // is number 0. The other steps have a matching empty overload.
  static void ParseColumn(const std::vector<std::string_view>&, int&, RowColumnsBegin) {}
  template <class T>
  void ParseColumn(const std::vector<std::string_view>& cells, int& column,
                   const RowColumn<Derived, T>& c) {
    // The counter is used first and then advanced, once per column.
    RowCells::Parse(Cell(cells, CellIndex(column++), c.name), Self().*c.member);
  }

  static void ReadColumn(BinaryRowReader&, RowColumnsBegin) {}
  template <class T>
  void ReadColumn(BinaryRowReader& reader, const RowColumn<Derived, T>& c) {
    RowCells::Read(reader, Self().*c.member);
  }

  static void WriteColumn(BinaryRowWriter&, RowColumnsBegin) {}
  template <class T>
  void WriteColumn(BinaryRowWriter& writer, const RowColumn<Derived, T>& c) const {
    RowCells::Write(writer, Self().*c.member);
  }

  static void FormatColumn(std::vector<std::string>&, RowColumnsBegin) {}
  template <class T>
  void FormatColumn(std::vector<std::string>& cells, const RowColumn<Derived, T>& c) const {
    cells.push_back(RowCells::Format(Self().*c.member));
  }

  static void NameColumn(std::vector<std::string>&, RowColumnsBegin) {}
  template <class T>
  static void NameColumn(std::vector<std::string>& cells, const RowColumn<Derived, T>& c) {
    cells.emplace_back(c.name);
  }

 protected:
  // Set by both parsers and kept out of the column list, so a row class must not list its id as a
  // column.
  int32_t m_Id = 0;
};

}  // namespace Ombrel

// Applies `macro` to each parenthesised argument: OMBREL_FOR_EACH(M, (a, b), (c, d)) gives
// M(a, b) M(c, d). Handles up to 256 arguments.
#define OMBREL_PARENS ()
// A macro is not expanded again inside its own expansion, so the recursion in OMBREL_FOR_EACH
// needs repeated scans. Four levels that each call the next one four times give 4 * 4 * 4 * 4 =
// 256 innermost scans.
#define OMBREL_EXPAND(...) \
  OMBREL_EXPAND4(OMBREL_EXPAND4(OMBREL_EXPAND4(OMBREL_EXPAND4(__VA_ARGS__))))
#define OMBREL_EXPAND4(...) \
  OMBREL_EXPAND3(OMBREL_EXPAND3(OMBREL_EXPAND3(OMBREL_EXPAND3(__VA_ARGS__))))
#define OMBREL_EXPAND3(...) \
  OMBREL_EXPAND2(OMBREL_EXPAND2(OMBREL_EXPAND2(OMBREL_EXPAND2(__VA_ARGS__))))
#define OMBREL_EXPAND2(...) \
  OMBREL_EXPAND1(OMBREL_EXPAND1(OMBREL_EXPAND1(OMBREL_EXPAND1(__VA_ARGS__))))
#define OMBREL_EXPAND1(...) __VA_ARGS__
// __VA_OPT__ makes an empty list expand to nothing, so a row class without columns still gets a
// valid Columns().
#define OMBREL_FOR_EACH(macro, ...) \
  __VA_OPT__(OMBREL_EXPAND(OMBREL_FOR_EACH_HELPER(macro, __VA_ARGS__)))
// a1 already has its parentheses, so writing it after the macro's name forms the call: GETTER and
// (Int, Exp) become GETTER(Int, Exp).
#define OMBREL_FOR_EACH_HELPER(macro, a1, ...) \
  macro a1 __VA_OPT__(OMBREL_FOR_EACH_AGAIN OMBREL_PARENS(macro, __VA_ARGS__))
// Delays the helper's name until a later scan, when the current helper expansion has ended and the
// name may expand again.
#define OMBREL_FOR_EACH_AGAIN() OMBREL_FOR_EACH_HELPER

// Returns a reference into the row, so the value lasts no longer than the row and changes if the
// row is parsed again.
#define OMBREL_ROW_GETTER(type, name) \
  const type& name() const { return m_##name; }
// The braces give each field a zero, false or empty value until a parse fills it.
#define OMBREL_ROW_FIELD(type, name) type m_##name{};
// Starts with a comma because the marker always stands before it. (Int, Exp) adds a column named
// "Exp" that points to m_Exp, so headers and error messages use the getter's name.
#define OMBREL_ROW_COLUMN(type, name) , ::Ombrel::MakeRowColumn(#name, &Self::m_##name)

// The column list of a row class: `(Type, Name)` pairs in column order.
#define OMBREL_DATA_ROW(Class, ...)                                                    \
 public:                                                                               \
  OMBREL_FOR_EACH(OMBREL_ROW_GETTER, __VA_ARGS__)                                      \
                                                                                       \
 private:                                                                              \
  friend class ::Ombrel::DataRow<Class>;                                               \
  using Self = Class;                                                                  \
  OMBREL_FOR_EACH(OMBREL_ROW_FIELD, __VA_ARGS__)                                       \
  static constexpr auto Columns() {                                                    \
    return std::make_tuple(                                                            \
        ::Ombrel::RowColumnsBegin {} OMBREL_FOR_EACH(OMBREL_ROW_COLUMN, __VA_ARGS__)); \
  }                                                                                    \
                                                                                       \
 public:
