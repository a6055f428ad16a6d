#include <cstdio>

int main() {
  std::puts("Coded By: Torvek [KaLVoRiN PREZ]");
  return 0;
}
