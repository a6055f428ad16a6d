#pragma once
// What the help tests share: fresh registrations, pages made from paragraph lists, and
// streams on bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "help/topic_page.h"
#include "platform/objects/stream.h"

// Every test starts with exactly the help types registered.
class HelpTypesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

struct ParaSpec {
  bool wrapped;
  std::string text;
};

std::unique_ptr<TTopicPage> MakePage(const std::vector<ParaSpec>& paras);
// Lines 1 to GetLineCount, fetched in order.
std::vector<std::string> AllLines(TTopicPage& page);

std::unique_ptr<TStream> StreamOf(const std::string& bytes);
// A stream on bytes that copies what it holds into written when it is disposed.
std::unique_ptr<TStream> CapturingStreamOf(const std::string& bytes, std::string& written);
// A read-only file stream, as the program opens the help file.
std::unique_ptr<TStream> FileStreamOf(const std::string& path);
std::string ReadBinaryFile(const std::string& path);
// The bytes that Put writes for obj.
std::string PutToBytes(const TObject& obj);
// A help file holding these pages, each for its context (contexts in ascending order).
std::string HelpFileOf(const std::vector<std::pair<std::uint16_t, const TTopicPage*>>& pages);
