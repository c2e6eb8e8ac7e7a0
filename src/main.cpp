#include <fmt/core.h>

int main() { fmt::print("Grelvash {}\n", GRELVASH_VERSION); }
