// lunari MM YYYY [N]: the moon's principal phases in N months from MM/YYYY.
#include <cstdio>

#include "listing/lunari.hpp"

int main(int argc, char* argv[]) { return lunari::run_lunari(argc, argv, stdout); }
