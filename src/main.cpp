// SPDX-License-Identifier: MIT
// lunari [OPTION]... [MM YYYY [N]]: the moon's principal phases in N months
// from MM/YYYY.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cli/driver.hpp"

int main(int argc, char* argv[]) {
    const lunari::Environment environment{std::getenv("TZ"),
                                          std::getenv("SOURCE_DATE_EPOCH"),
                                          static_cast<long long>(std::time(nullptr)),
                                          std::getenv("TZDIR"),
                                          std::getenv("LC_ALL"),
                                          std::getenv("LC_CTYPE"),
                                          std::getenv("LANG"),
                                          std::getenv("LUNARI_PLACE")};
    return lunari::run_lunari(argc, argv, stdout, stderr, environment);
}
