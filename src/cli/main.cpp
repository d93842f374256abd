#include <cstdio>

int main() {
  std::puts("veltaro-cli");
  return 0;
}
