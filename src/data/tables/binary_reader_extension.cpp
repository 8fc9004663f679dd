/*
 * Reads cells made of several primitives by calling the row reader once per element or component.
 * Each call moves the reader's position on, so the order of the statements is the byte layout.
 * Errors come from the reader as exceptions, and a value that was only partly read is never
 * returned.
 */
#include "data/tables/binary_reader_extension.h"

namespace Ombrel {

namespace {

// Reads an element count; elements of known size are checked against the row before the
// array is allocated, so a corrupt count can never ask for a huge block.
size_t ReadCount(BinaryRowReader& reader, size_t elementSize) {
  int32_t count = reader.ReadInt32();
  // Tested while the count is still signed: a negative one cast to size_t would become enormous.
  if (count < 1) return 0;
  // For example, a count of 1000 with 4-byte elements needs 4000 bytes; with 12 left in the row
  // this throws before the caller builds its vector.
  if (elementSize > 0) reader.Require(static_cast<size_t>(count) * elementSize);
  return static_cast<size_t>(count);
}

}  // namespace

std::vector<int32_t> BinaryReaderExtension::ReadInt32Array(BinaryRowReader& reader) {
  size_t count = ReadCount(reader, 4);
  std::vector<int32_t> values(count);
  for (auto& v : values) v = reader.ReadInt32();
  return values;
}

std::vector<float> BinaryReaderExtension::ReadSingleArray(BinaryRowReader& reader) {
  size_t count = ReadCount(reader, 4);
  std::vector<float> values(count);
  for (auto& v : values) v = reader.ReadSingle();
  return values;
}

std::vector<std::string> BinaryReaderExtension::ReadStringArray(BinaryRowReader& reader) {
  // Each string takes at least its one length byte.
  size_t count = ReadCount(reader, 1);
  // The check on the count is only a lower bound, so ReadString still checks the real length of
  // each string.
  std::vector<std::string> values(count);
  for (auto& v : values) v = reader.ReadString();
  return values;
}

// Takes 4 bytes, one per channel, while ReadColor takes 16, one float per channel. The two layouts
// are not interchangeable.
Color32 BinaryReaderExtension::ReadColor32(BinaryRowReader& reader) {
  Color32 c;
  c.r = reader.ReadByte();
  c.g = reader.ReadByte();
  c.b = reader.ReadByte();
  c.a = reader.ReadByte();
  return c;
}

eng::Color BinaryReaderExtension::ReadColor(BinaryRowReader& reader) {
  eng::Color c;
  c.r = reader.ReadSingle();
  c.g = reader.ReadSingle();
  c.b = reader.ReadSingle();
  c.a = reader.ReadSingle();
  return c;
}

// Components are read in separate statements because the order in which function arguments are
// evaluated is not fixed in C++; passing four reads to a constructor could swap them.
Quaternion BinaryReaderExtension::ReadQuaternion(BinaryRowReader& reader) {
  Quaternion q;
  q.x = reader.ReadSingle();
  q.y = reader.ReadSingle();
  q.z = reader.ReadSingle();
  q.w = reader.ReadSingle();
  return q;
}

eng::Rect BinaryReaderExtension::ReadRect(BinaryRowReader& reader) {
  eng::Rect r;
  r.x = reader.ReadSingle();
  r.y = reader.ReadSingle();
  r.w = reader.ReadSingle();
  r.h = reader.ReadSingle();
  return r;
}

eng::Vec2 BinaryReaderExtension::ReadVector2(BinaryRowReader& reader) {
  eng::Vec2 v;
  v.x = reader.ReadSingle();
  v.y = reader.ReadSingle();
  return v;
}

Vector3 BinaryReaderExtension::ReadVector3(BinaryRowReader& reader) {
  Vector3 v;
  v.x = reader.ReadSingle();
  v.y = reader.ReadSingle();
  v.z = reader.ReadSingle();
  return v;
}

Vector4 BinaryReaderExtension::ReadVector4(BinaryRowReader& reader) {
  Vector4 v;
  v.x = reader.ReadSingle();
  v.y = reader.ReadSingle();
  v.z = reader.ReadSingle();
  v.w = reader.ReadSingle();
  return v;
}

int64_t BinaryReaderExtension::ReadDateTime(BinaryRowReader& reader) { return reader.ReadInt64(); }

}  // namespace Ombrel
