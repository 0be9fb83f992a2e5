// SPDX-License-Identifier: MIT
// Reference tables kept as plain text: one case a line, fields separated by
// blanks, '#' starting a comment.
#ifndef LUNARI_TESTS_SUPPORT_DATA_FILE_HPP
#define LUNARI_TESTS_SUPPORT_DATA_FILE_HPP

#include <fstream>
#include <string>
#include <vector>

namespace support {

// The non-empty lines of a table, comments removed. Empty if the file
// cannot be read, which callers treat as a failure.
inline std::vector<std::string> data_lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace support

#endif
