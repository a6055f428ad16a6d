#pragma once
// The probe application in a private tmux pane, started in a scratch directory holding
// alpha.txt, beta.txt and sub/gamma.txt; what it logged is read once it has ended.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <concepts>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e_platform/tmux_pane.h"

// One thing a person does: a key by tmux's name, typed text, or a click on the first cell
// of a text shown on the screen.
struct Step {
  enum Kind { kKey, kType, kClick } kind;
  std::string arg;
};
inline Step Key(std::string name) { return {Step::kKey, std::move(name)}; }
inline Step Type(std::string text) { return {Step::kType, std::move(text)}; }
inline Step Click(std::string text) { return {Step::kClick, std::move(text)}; }

// Table rows print as their names in test reports.
struct Case {
  const char* name;
};
template <typename T>
requires std::derived_from<T, Case>
void PrintTo(const T& c, std::ostream* os) { *os << c.name; }

class ProbeE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "no tmux";
    char pattern[] = "/tmp/pe2eXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    log_ = dir_ + ".log";  // beside the directory, so the file dialog does not list it
    std::filesystem::create_directory(dir_ + "/sub");
    for (const char* name : {"alpha.txt", "beta.txt", "sub/gamma.txt"})
      std::ofstream(dir_ + "/" + name) << name << "\n";
    pane_ =
        std::make_unique<TmuxPane>(dir_, std::string(PLATFORM_PROBE) + " '" + log_ + "'", Term());
    ASSERT_TRUE(Shows("F7 Mark"));
  }
  void TearDown() override {
    pane_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
    if (!log_.empty()) std::filesystem::remove(log_);
  }

  // The terminal type that describes the pane as it is: tmux's own. (A type that claims
  // more than tmux does, such as the repeat function for every glyph, is a test of its own.)
  virtual std::string Term() const { return "tmux-256color"; }

  TmuxPane& Pane() { return *pane_; }
  const std::string& Dir() const { return dir_; }

  ::testing::AssertionResult Shows(const std::string& text) {
    if (pane_->WaitForText(text)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text << "\" never showed on\n"
                                         << pane_->Capture().Text();
  }
  ::testing::AssertionResult Gone(const std::string& text) {
    if (pane_->WaitFor([&](const PaneScreen& s) { return !s.Shows(text); }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << '"' << text << "\" stayed on\n"
                                         << pane_->Capture().Text();
  }
  // Waits until the cell at (x, y), or at the first cell of text, shows the attribute.
  ::testing::AssertionResult ShowsAttrAt(int x, int y, int attr) {
    if (pane_->WaitFor([&](const PaneScreen& s) { return ShowsAttr(s.At(x, y), attr); }))
      return ::testing::AssertionSuccess();
    const PaneCell c = pane_->Capture().At(x, y);
    return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") shows fg " << c.fg
                                         << " bg " << c.bg << ", not attribute " << attr;
  }

  void Do(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::kKey: pane_->Key(step.arg); break;
        case Step::kType: pane_->Type(step.arg); break;
        case Step::kClick: {
          ASSERT_TRUE(Shows(step.arg));
          const PaneScreen::Place p = pane_->Capture().Find(step.arg);
          pane_->Click(p.x, p.y);
          break;
        }
      }
    }
  }

  // Alt+X ends the probe with status 0; then its log, line by line.
  std::vector<std::string> QuitAndReadLog() {
    pane_->Key("M-x");
    EXPECT_EQ(pane_->WaitForExit(), 0) << pane_->Capture().Text();
    return LogLines();
  }
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::ifstream in(log_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  ::testing::AssertionResult LogReaches(std::size_t lines) {
    if (pane_->WaitFor([&](const PaneScreen&) { return LogLines().size() >= lines; }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the log has " << LogLines().size() << " lines, not " << lines;
  }

 private:
  std::string dir_;
  std::string log_;
  std::unique_ptr<TmuxPane> pane_;
};
