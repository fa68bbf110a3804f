// Whole-file texts: explanations, synopses and hints.
#pragma once

#include <string>

// The file's bytes up to the first zero byte, with every CR removed and one final LF
// dropped; "" when the file is missing or empty. Files are tested for existence with
// kit::FileExists, which opens and closes them.
std::string ReadTextFile(const std::string& path);
