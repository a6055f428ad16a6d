/*
 * Opens a help file on a stream it owns and turns context numbers into topic pages. With the
 * signature present, the constructor follows the header to the stored context table; without it,
 * an empty table is set up and Dirty is raised, the one case in which the destructor writes.
 * ReadTopic goes from context to table to file position to stored page, with the built-in topic
 * standing in when a step fails.
 */
#include "help/help_volume.h"

#include <array>
#include <string>

#include "help/help_file.h"
#include "platform/objects/stream.h"

THelpVolume::THelpVolume(std::unique_ptr<TStream> s) : Stream(std::move(s)) {
  if (HasSignature()) {
    LoadTable();
    return;
  }
  TablePos = static_cast<std::int32_t>(kHelpHeaderSize);
  Stream->Seek(kHelpHeaderSize);
  Table = std::make_unique<TContextTable>();
  Dirty = true;
}

THelpVolume::~THelpVolume() {
  if (Dirty) WriteBack();
  Stream.reset();
  Table.reset();
}

bool THelpVolume::HasSignature() {
  std::array<char, HelpSignature.size()> sig{};
  Stream->Seek(0);
  // A stream of four bytes or fewer is not read: sig keeps its zero bytes, which do not match.
  if (Stream->GetSize() > static_cast<std::int64_t>(sig.size()))
    Stream->Read(sig.data(), sig.size());
  return std::string_view(sig.data(), sig.size()) == HelpSignature;
}

void THelpVolume::LoadTable() {
  Stream->Seek(kHelpTablePosFieldPos);
  TablePos = Stream->ReadI32();
  if (!Stream->Ok()) return;
  // A table position outside the file cannot hold a table; reading there would fail anyway.
  if (TablePos < 0 || TablePos > Stream->GetSize() - 2) {
    Stream->Error(stReadError, 0);
    return;
  }
  Stream->Seek(TablePos);
  Table.reset(GetAs<TContextTable>(*Stream));
  if (!Table && Stream->Ok()) Stream->Error(stGetError, 0);  // a nil object is no table
}

// The table goes first because the size field is taken from GetSize, which must already include
// it. The header then fills bytes 0 to 11, just up to the table at 12.
void THelpVolume::WriteBack() {
  Stream->Seek(TablePos);
  Stream->Put(Table.get());
  Stream->Seek(0);
  Stream->Write(HelpSignature.data(), HelpSignature.size());
  Stream->WriteU32(static_cast<std::uint32_t>(Stream->GetSize() - 8));
  Stream->WriteI32(TablePos);
}

std::unique_ptr<TTopicPage> THelpVolume::ReadTopic(std::uint16_t context) {
  const std::int32_t pos = Table ? Table->TopicPos(context) : 0;
  if (pos <= 0) return FallbackTopic();
  Stream->Reset();
  if (pos > Stream->GetSize() - 2) {
    Stream->Error(stReadError, 0);
    return FallbackTopic();
  }
  Stream->Seek(pos);
  std::unique_ptr<TTopicPage> page(GetAs<TTopicPage>(*Stream));
  return page ? std::move(page) : FallbackTopic();
}

std::unique_ptr<TTopicPage> THelpVolume::FallbackTopic() {
  auto page = std::make_unique<TTopicPage>();
  page->AppendPara(std::make_unique<TParaBlock>(false, std::string(NoHelpText)));
  return page;
}
