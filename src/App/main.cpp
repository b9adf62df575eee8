#include <cstdio>

int main(int argc, char** argv)
{
    std::puts("zarnith");
    return 0;
}
