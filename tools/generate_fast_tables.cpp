// Writes numeric/arithmetic/fast/trig_tables.cpp and exp2_tables.cpp from the exact values
// computed with MPFR (cmake --build build --target regenerate_fast_tables):
//   generate_fast_tables <directory of the two files>
// The files are written as they are committed: clang-format leaves the tables alone.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "numeric/arithmetic/fast/exp2_tables.h"
#include "numeric/arithmetic/fast/trig_tables.h"
#include "tools/exact_table_values.h"

namespace zerocorda::tables {
namespace {

std::string Hex(uint64_t word) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIX64, word);
  return text;
}

std::string WordList(const Words& words) {
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) list += (i ? ", " : "") + Hex(words[i]);
  return list;
}

// {high, low} of a two-word value.
std::string Pair(const Words& words) {
  return "{" + Hex(words[1]) + ", " + Hex(words[0]) + "}";
}

void WriteOpening(std::FILE* out, const char* header) {
  std::fprintf(out,
               "// Written by tools/generate_fast_tables from values computed with MPFR; do not "
               "edit by hand.\n"
               "// tests/numeric/arithmetic/fast/tables_test.cpp recomputes every word.\n"
               "#include \"numeric/arithmetic/fast/%s\"\n\n"
               "namespace zerocorda::fast {\n\n"
               "// clang-format off\n",
               header);
}

void WriteClosing(std::FILE* out) {
  std::fprintf(out, "// clang-format on\n\n}  // namespace zerocorda::fast\n");
}

void WriteTrigTables(std::FILE* out) {
  WriteOpening(out, "trig_tables.h");
  std::fprintf(out, "const std::array<uint64_t, 5> kTwoOverPiWords = {\n    %s};\n\n",
               WordList(TwoOverPiWords()).c_str());
  std::fprintf(out, "const std::array<uint64_t, 4> kHalfPiWords = {\n    %s};\n\n",
               WordList(HalfPiWords()).c_str());
  std::fprintf(out, "const Words128 kHalfPi127 = %s;\n\n", Pair(HalfPi127()).c_str());
  std::fprintf(out,
               "const std::array<SinCosEntry, kSinCosTableSize> kSinCosOfJOver128 = {{\n"
               "    // {sin(j/128), cos(j/128)}\n");
  for (int j = 1; j <= fast::kSinCosTableSize; ++j)
    std::fprintf(out, "    {%s, %s},  // j = %d\n", Pair(SinOfJOver128(j)).c_str(),
                 Pair(CosOfJOver128(j)).c_str(), j);
  std::fprintf(out, "}};\n");
  WriteClosing(out);
}

void WriteExp2Tables(std::FILE* out) {
  WriteOpening(out, "exp2_tables.h");
  std::fprintf(out, "const Words128 kLn2Times2To128 = %s;\n\n", Pair(Ln2Times2To128()).c_str());
  std::fprintf(out, "const std::array<uint64_t, kExp2SeriesCount> kExp2Series = {\n");
  for (int i = 0; i < fast::kExp2SeriesCount; ++i) {
    const int k = fast::kExp2SeriesFirst + i;
    std::fprintf(out, "    %s,  // k = %d\n",
                 Hex(Exp2SeriesCoefficient(k, fast::kExp2SeriesUnit)[0]).c_str(), k);
  }
  std::fprintf(out, "};\n\n");
  std::fprintf(out, "const std::array<uint64_t, kExp2SeriesCount> kExp2ScaledSeries = {\n");
  for (int i = 0; i < fast::kExp2SeriesCount; ++i) {
    const int k = fast::kExp2SeriesFirst + i;
    std::fprintf(out, "    %s,  // k = %d\n",
                 Hex(Exp2SeriesCoefficient(k, fast::Exp2ScaledSeriesUnit(k))[0]).c_str(), k);
  }
  std::fprintf(out, "};\n\n");
  std::fprintf(out,
               "const std::array<std::array<Words128, kExp2TableSize>, 2> kExp2GridDistances = {{\n"
               "    {{  // 2^(j/256) - 1\n");
  for (int j = 1; j <= fast::kExp2TableSize; ++j)
    std::fprintf(out, "        %s,  // j = %d\n", Pair(TwoToJOver256Minus1(j)).c_str(), j);
  std::fprintf(out, "    }},\n    {{  // 1 - 2^(-j/256)\n");
  for (int j = 1; j <= fast::kExp2TableSize; ++j)
    std::fprintf(out, "        %s,  // j = %d\n", Pair(OneMinusTwoToMinusJOver256(j)).c_str(), j);
  std::fprintf(out, "    }},\n}};\n\n");
  std::fprintf(out,
               "const std::array<std::array<GridPoint, kExp2GridPointCount>, 2> kExp2GridPoints = "
               "{{\n"
               "    {{  // {2^(j/256) - 1, 2^(j/256) ln(2)}\n");
  for (int j = 0; j < fast::kExp2GridPointCount; ++j)
    std::fprintf(out, "        {%s, %s},  // j = %d\n", Pair(TwoToJOver256Minus1(j)).c_str(),
                 Pair(TwoToJOver256TimesLn2(j)).c_str(), j);
  std::fprintf(out, "    }},\n    {{  // {1 - 2^(-j/256), 2^(-j/256) ln(2)}\n");
  for (int j = 0; j < fast::kExp2GridPointCount; ++j)
    std::fprintf(out, "        {%s, %s},  // j = %d\n", Pair(OneMinusTwoToMinusJOver256(j)).c_str(),
                 Pair(TwoToJOver256TimesLn2(-j)).c_str(), j);
  std::fprintf(out, "    }},\n}};\n");
  WriteClosing(out);
}

bool Write(const std::string& path, void (*writer)(std::FILE*)) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  writer(out);
  return std::fclose(out) == 0;
}

}  // namespace
}  // namespace zerocorda::tables

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <directory for trig_tables.cpp and exp2_tables.cpp>\n",
                 argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  using namespace zerocorda::tables;
  if (!Write(dir + "/trig_tables.cpp", WriteTrigTables) ||
      !Write(dir + "/exp2_tables.cpp", WriteExp2Tables)) {
    std::perror("generate_fast_tables");
    return 1;
  }
  return 0;
}
