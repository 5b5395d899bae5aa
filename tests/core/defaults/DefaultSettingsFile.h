// The default settings file as the library embeds it, read from the source tree.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

inline std::string DefaultSettingsBytes() {
  std::ifstream in(VELMORA_SOURCE_DIR "/resources/Velmora_Ayarlari.ini", std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open the default settings file";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
