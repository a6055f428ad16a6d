#pragma once
// An open help file: it checks the signature, keeps the context table and hands out topic
// pages by context number.
#include <cstdint>
#include <memory>

#include "help/context_table.h"
#include "help/topic_page.h"

class TStream;

class THelpVolume {
 public:
  // Takes the stream over, checks the signature and loads the context table. Reports
  // nothing: the caller tests the stream's Status afterwards (stOk means the file was
  // read). A file without the signature is an empty help file, and Dirty.
  explicit THelpVolume(std::unique_ptr<TStream> s);
  // Writes the header and an empty table back when Dirty, then disposes the stream (which
  // closes the file) and the table.
  ~THelpVolume();
  THelpVolume(const THelpVolume&) = delete;
  THelpVolume& operator=(const THelpVolume&) = delete;

  // A new page for the context; never null. The built-in topic when the context has no
  // topic, or when the object at its position cannot be read or is not a topic page (the
  // stream then keeps the error status). An error left by an earlier page is cleared first,
  // so one damaged topic does not hide the others.
  std::unique_ptr<TTopicPage> ReadTopic(std::uint16_t context);
  // A new page holding NoHelpText.
  static std::unique_ptr<TTopicPage> FallbackTopic();

  TStream& GetStream() { return *Stream; }
  const TContextTable* GetTable() const { return Table.get(); }
  std::int32_t GetTablePos() const { return TablePos; }
  bool IsDirty() const { return Dirty; }

 private:
  std::unique_ptr<TStream> Stream;
  bool Dirty = false;
  std::unique_ptr<TContextTable> Table;
  std::int32_t TablePos = 0;

  bool HasSignature();
  void LoadTable();
  void WriteBack();
};
