#include <cstdio>

int main() {
    std::fprintf(stderr, "velmar: terminal not built yet\n");
    return 1;
}
