// Replays fuzz inputs without the fuzzing engine, so every build runs the seed corpus and
// the recorded findings as ordinary tests. Arguments are files or folders of inputs; the
// run fails when it finds none (an empty corpus would test nothing). With --slowest it
// names the input that took longest.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Inputs(int argc, char** argv) {
  std::vector<fs::path> out;
  for (int i = 1; i < argc; ++i) {
    fs::path p = argv[i];
    if (p.string().rfind("--", 0) == 0) continue;
    if (fs::is_directory(p)) {
      for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file() && e.path().filename() != "README.md") out.push_back(e.path());
    } else if (fs::is_regular_file(p)) {
      out.push_back(p);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  bool reportSlowest = false;
  for (int i = 1; i < argc; ++i) reportSlowest |= std::string(argv[i]) == "--slowest";
  const std::vector<fs::path> inputs = Inputs(argc, argv);
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  double slowestMs = 0;
  fs::path slowest;
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms > slowestMs) slowestMs = ms, slowest = p;
  }
  std::printf("%zu inputs replayed\n", inputs.size());
  if (reportSlowest) std::printf("slowest: %s, %.2f ms\n", slowest.c_str(), slowestMs);
  return 0;
}
