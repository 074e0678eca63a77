#include <cstdio>

int main() {
    std::puts("Harnok");
    return 0;
}
