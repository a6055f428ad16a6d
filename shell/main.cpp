#include <cstdio>

int main() {
  std::puts("KaLVoRiN File Zorbler Fot PCB/Text Format Files");
  std::puts("Coded By: Torvek [KLV PREZ]");
  return 0;
}
